#pragma once

namespace Tarvo {

// How the jackpots grow after each spin. Stored as an int in scene data, so the numbers are fixed.
//   Const    jackPotIncValue coins a spin
//   Percent  jackPotIncValue per cent of the jackpot's start amount a spin
//   Bet      jackPotIncValue ten-thousandths of each paid spin's bet (50: 0.5 %), the coin's fraction
//            carried to the next spin; a free spin adds nothing
enum class JackPotIncType : int { Const = 0, Percent = 1, Bet = 2 };

}  // namespace Tarvo
