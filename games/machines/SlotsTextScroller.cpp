/*
 * Runs a marquee from one Update per frame, which either flashes a centred text or scrolls one
 * leftwards until it is out of the box. When a text is finished, NextMessage chooses the next: in
 * normal mode the title, the flashing jackpot, the jackpot standing still and then two fillers, in
 * broken mode a random broken text. `message` holds the place in that round, while `textX` and
 * `textWidth` tell when a text has gone.
 */
#include "games/machines/SlotsTextScroller.h"

#include "casino/room/Game.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelText.h"
#include "engine/platform/FormatMoney.h"
#include "engine/platform/Random.h"

#include <array>
#include <utility>

namespace
{
constexpr std::array<const char*, 6> kWelcomeTexts{
    "Welcome to Dravo Casino!",
    "Looking for no-limit tables? Enter our High Stakes gaming area!",
    "Try our Tournament Play for a new and exciting way to win money!",
    "Jack's Back! Visit our Video Poker machines and let him make you a winner!",
    "Visit our Pai Gow tables for gaming fun!",
    "Try your luck at Keno.",
};

constexpr std::array<const char*, 5> kBrokenTexts{
    "*!..@#.$#@.@@$$ %$##@#",
    "********** * ** * *",
    "Testing... abcdefghijklmnopqrstuvwxyz1234567890",
    "Maintenance required....",
    "     ",
};

constexpr const char* kJackpotTitle = "Current Jackpot...";

// How far the progressive jackpot must grow before the marquee moves on from it.
constexpr int32_t JackpotStep(int32_t coin)
{
    switch (coin)
    {
        case 0:
            return 250;
        case 5:
            return 1'000;
        case 25:
            return 2'500;
        case 100:
            return 7'500;
        default:
            return 750;
    }
}
} // namespace

SlotsTextScroller::SlotsTextScroller(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                     int32_t textPriority)
    : left(left), top(top), right(right), bottom(bottom)
{
    // No picture of its own: it joins the cast only to be updated each frame.
    InitAt(0, left, top, textPriority);
    text = new kelText;
    text->SetFont(kFont);
    text->SetHeight(bottom - top);
    text->InitAt(right + 30, top, textPriority);
    textX = right + 30;
    text->Hide();
    kelProp::Hide();
}

SlotsTextScroller::~SlotsTextScroller()
{
    delete std::exchange(text, nullptr);
}

void SlotsTextScroller::Hide()
{
    kelProp::Hide();
    if (text)
        text->Hide();
}

int32_t SlotsTextScroller::CurrentJackpot() const
{
    Game* game = TheCasinoGame();
    return game ? game->GetProgressiveJackpot(coin) : 0;
}

void SlotsTextScroller::SetMessageText(const char* message)
{
    text->SetText(message);
    // Measured after the text is set, since both the centring and the test for having scrolled out
    // depend on this width.
    textWidth = text->GetTextWidth() + 3;
    text->SetWidth(textWidth);
}

void SlotsTextScroller::StartAtRight(int32_t gap)
{
    textX = right + gap;
    text->MoveTo(textX, top);
    text->Show();
}

void SlotsTextScroller::PickFillerText()
{
    if (mode == kBroken)
        SetMessageText(kBrokenTexts[RandomBelow(kBrokenTexts.size())]);
    else
        SetMessageText(kWelcomeTexts[RandomBelow(kWelcomeTexts.size())]);
}

void SlotsTextScroller::ShowCentred(const char* message)
{
    text->Hide();
    SetMessageText(message);
    // A box from 100 to 300 and a width of 80 give 100 + (200 - 80) / 2 = 160.
    textX = left + (right - left - textWidth) / 2;
    text->MoveTo(textX, top);
    text->Show();
    Show();
    lastFlash = kelNow();
}

void SlotsTextScroller::FlashText(const char* message, int32_t count)
{
    flash = true;
    flashTarget = count;
    ShowCentred(message);
    // NextMessage adds one first, so in normal mode the round starts again at the title once the
    // flash is over.
    this->message = 0;
}

void SlotsTextScroller::NextMessage()
{
    ++message;
    if (mode == kBroken)
    {
        text->Hide();
        PickFillerText();
        StartAtRight(10);
        return Show();
    }
    char amount[kMoneyTextSize];
    switch (message)
    {
        case 1:
            SetMessageText(kJackpotTitle);
            StartAtRight(10);
            break;
        case 2:
            flash = true;
            flashTarget = kJackpotFlashes;
            ShowCentred(FormatMoney(CurrentJackpot(), amount));
            break;
        case 3:
            text->Show();
            // The amount is still centred from the flash; it is noted here so that UpdateScroll
            // can tell how far the jackpot has grown since.
            notedJackpot = CurrentJackpot();
            jackpotStep = JackpotStep(coin);
            break;
        default:
            PickFillerText();
            StartAtRight(10);
            if (message >= 5)
                message = 0;
            break;
    }
    Show();
}

void SlotsTextScroller::UpdateFlash()
{
    const uint32_t now = kelNow();
    if (now - lastFlash < kFlashPeriod)
        return;
    lastFlash = now;
    // Only a return to view is counted, so from a visible text a target of 4 takes eight changes
    // and ends with the text showing.
    if (text->IsVisible())
        text->Hide();
    else
    {
        text->Show();
        ++flashCount;
    }
    if (flashCount < flashTarget)
        return;
    // Cleared before NextMessage, which may begin a new flash that a later reset would cancel.
    flash = false;
    flashCount = 0;
    NextMessage();
}

void SlotsTextScroller::UpdateScroll()
{
    if (kelNow() % kScrollTicks != 0)
        return;
    // Holds the jackpot in place and up to date: noted at 10000 with a step of 750, it scrolls
    // away once the jackpot reaches 10750.
    if (mode == kNormal && message == 3 && notedJackpot + jackpotStep > CurrentJackpot())
    {
        char amount[kMoneyTextSize];
        ShowCentred(FormatMoney(CurrentJackpot(), amount));
        return;
    }
    if (textX + textWidth > left)
    {
        textX -= kScrollStep;
        text->MoveTo(textX, top);
        return;
    }
    NextMessage();
}

void SlotsTextScroller::Update()
{
    kelProp::Update();
    if (!IsVisible())
        return;
    if (flash)
        UpdateFlash();
    else
        UpdateScroll();
}
