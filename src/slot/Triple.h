#pragma once
#include <string>
#include <vector>

namespace Tarvo {

// Three consecutive symbols of a reel strip: what a 3-row window shows at one stop.
class Triple {
public:
    Triple(std::vector<int> ordering, int number) : ordering(std::move(ordering)), number(number) {}

    std::vector<int> ordering;  // symbol ids in strip order
    int number = 0;

    std::string ToString() const;
};

}  // namespace Tarvo
