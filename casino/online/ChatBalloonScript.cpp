#include "casino/online/ChatBalloonScript.h"

#include "casino/files/ChatSettings.h"
#include "casino/online/ChatBalloon.h"
#include "casino/online/ChatLog.h"
#include "casino/online/ORVO.h"

namespace
{
constexpr uint8_t kShownAlpha = 200;
// The alpha a whole balloon time of fading takes off.
constexpr int32_t kFadeRange = 150;

// The chat window's record, which every change of the choices updates; the file need not be read
// again each second. A time other than the three the menu offers is the medium one.
struct BalloonChoices
{
    bool fade;
    int32_t seconds;
};

BalloonChoices Choices()
{
    ChatLog* window = TheORVOCore ? TheORVOCore->GetChatLog() : nullptr;
    const ChatSettings settings = window ? window->GetSettings() : ChatSettings{};
    const int32_t seconds = settings.balloonSeconds;
    return {settings.fade != 0, seconds == 2 || seconds == 5 || seconds == 10 ? seconds : 5};
}
} // namespace

void ChatBalloonScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    const BalloonChoices choices = Choices();
    switch (newState)
    {
        case kShow:
            alpha = kShownAlpha;
            secondsLeft = static_cast<uint8_t>(choices.seconds);
            fadeStep = static_cast<uint8_t>(kFadeRange / choices.seconds);
            balloon.SetAlpha(alpha);
            SetSeconds(1);
            break;
        case 1:
            if (choices.fade)
            {
                alpha = static_cast<uint8_t>(alpha > fadeStep ? alpha - fadeStep : 0);
                balloon.SetAlpha(alpha);
            }
            if (secondsLeft > 1)
            {
                --secondsLeft;
                SetNextState(1);
            }
            SetSeconds(1);
            break;
        case 2:
            balloon.Hide();
            break;
        default:
            ClearTimer();
            break;
    }
}
