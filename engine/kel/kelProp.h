#pragma once

#include "engine/kel/kelView.h"

#include <cstdint>
#include <memory>

class kelCycle;
class kelScript;

// A view that animates itself every frame through its plane's update list: its script first,
// then its cycler, both owned.
class kelProp : public kelView
{
public:
    kelProp();
    ~kelProp() override;

    // The view's initialisation, then the plane's update list.
    void Init() override;
    virtual void Update();

    // Each deletes the one it had and starts the new one on this prop.
    void SetCycle(kelCycle* newCycler);
    void SetScript(kelScript* newScript);
    kelCycle* GetCycle() const { return cycler.get(); }
    kelScript* GetScript() const { return script.get(); }

    // Ticks between two cel changes of the cycler.
    void SetCyclePeriod(int32_t ticks) { cyclePeriod = ticks; }
    int32_t GetCyclePeriod() const { return cyclePeriod; }

private:
    int32_t cyclePeriod = 4;
    std::unique_ptr<kelScript> script;
    std::unique_ptr<kelCycle> cycler;
};
