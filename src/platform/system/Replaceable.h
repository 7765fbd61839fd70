#pragma once

namespace Tarvo {

// A process-wide service that the app or a test can replace; nullptr brings back the built-in one.
template <typename Interface, typename BuiltIn>
class Replaceable {
public:
    Interface& Get() {
        static BuiltIn builtIn;
        return current_ ? *current_ : builtIn;
    }
    void Set(Interface* replacement) { current_ = replacement; }

private:
    Interface* current_ = nullptr;
};

}  // namespace Tarvo
