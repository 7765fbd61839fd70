#pragma once
#include <string>

namespace Tarvo {

// Numbers in their default text form: the shortest digits that read back to the same value, with an
// exponent ("1E-05", "1.5E+20") below 1e-4 and from 1e15 on.
class NumberText {
public:
    static std::string Of(double value);
    static std::string Of(float value);
};

}  // namespace Tarvo
