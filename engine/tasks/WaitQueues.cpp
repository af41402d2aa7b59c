#include "engine/tasks/WaitQueues.h"

#include "engine/core/Time.h"
#include "engine/tasks/RoutineRun.h"

namespace engine {

WaitQueues& WaitQueues::Get() {
    static WaitQueues* queues = new WaitQueues();  // never destroyed: frames may still unlink at exit
    return *queues;
}

int64_t WaitQueues::RegistrationFrame() const {
    int64_t frame = Time::frameCount();
    return tickFrame == frame ? frame : frame - 1;
}

}  // namespace engine
