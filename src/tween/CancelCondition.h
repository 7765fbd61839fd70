#pragma once

namespace Tarvo {

// Which value a cancelled tween reports last.
enum class CancelCondition : int { SetStartValue = 0, SetEndValue = 1, AsIs = 2 };

}  // namespace Tarvo
