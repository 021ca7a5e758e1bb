#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

struct MessageEvent;

/// The toast: shows each message for a moment, in place of the last.
class NotificationPanel final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<NotificationPanel>& fields);

    void OnMSG(const MessageEvent& e);

    engine::Ref<engine::Text> txmsg; ///< Its object is the toast.

private:
    void OnFirstFrame() override;
    void OnDisabled() override;

    engine::Tween tweener; ///< The pending hide.
};
