#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

// Every scene start that holds it schedules the come-back reminder an hour ahead.
class NotificationManager : public Component {
public:
    static void Fields(FieldList<NotificationManager>&) {}
    void Start() override;
};

}  // namespace Tarvo
