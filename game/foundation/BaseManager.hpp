#pragma once
// A plain object made on first use with T's default constructor; it lives for the
// rest of the program.
namespace skyfang {

template <class T>
class BaseManager {
public:
    static T& GetInstance() {
        static T instance;
        return instance;
    }
};

}  // namespace skyfang
