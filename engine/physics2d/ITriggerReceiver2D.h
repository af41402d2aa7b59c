#pragma once
// Implemented by components that hear 2D trigger contacts. Both objects of a
// contact hear it (and the object of a collider's body, when that is another
// one); disabled components hear it too, so they can wake up in response.
namespace engine {

class Collider2D;

class ITriggerReceiver2D {
public:
    virtual ~ITriggerReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

}  // namespace engine
