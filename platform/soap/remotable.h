#pragma once
// Remotable: the base of every data-contract class and of the runtime's
// value classes (date-time, decimal).
//
// Objects are created empty by their argument-less constructor and freed
// through the virtual destructor; they are not copyable (each object has one
// holder). remotableClass() gives the descriptor of the object's dynamic class.
namespace quelm::soap {

struct ClassInfo;

class Remotable {
public:
    virtual ~Remotable() = default;
    Remotable(const Remotable&) = delete;
    Remotable& operator=(const Remotable&) = delete;

    // The descriptor of this object's own class (an element class gives its
    // own descriptor, not its type class's).
    virtual const ClassInfo& remotableClass() const = 0;

protected:
    Remotable() = default;
};

}  // namespace quelm::soap
