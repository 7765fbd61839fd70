#pragma once
#include "platform/engine/Event.h"

namespace Tarvo {

// A countdown of game time while the game runs; it keeps nothing between runs. Starts paused.
class SessionTimer {
public:
    explicit SessionTimer(float secondsSpan);

    void Start();
    void Pause();
    void Restart();
    // gameTime: the engine's running game time in seconds.
    void Update(float gameTime);
    // Lengthens a period that has not passed yet.
    void AddTimeSpan(float secondsSpan);

    void GetPassedTime(int& days, int& hours, int& minutes, float& seconds) const;
    void GetRestTime(int& rest_days, int& rest_hours, int& rest_minutes, float& rest_seconds) const;

    bool IsTimePassed() const { return InitTime() <= passedTime; }
    float InitTime() const { return initTime_; }

    Event<float> TickPassedFullSecondsEvent;
    Event<float> TickRestFullSecondsEvent;
    Event<int, int, int, float> TickPassedDaysHourMinSecEvent;
    Event<int, int, int, float> TickRestDaysHourMinSecEvent;
    Event<> TimePassedEvent;

    float passedTime = 0;
    float passedTimeOld = 0;
    float lastTime = 0;
    bool pause = true;
    bool firstUpdate = true;
    int days = 0, hours = 0, minutes = 0;
    float seconds = 0;
    int rest_days = 0, rest_hours = 0, rest_minutes = 0;
    float rest_seconds = 0;
    float rest = 0;
    float restTime = 0;

private:
    void CalcTime();
    void RaiseTicks();

    float initTime_;
};

}  // namespace Tarvo
