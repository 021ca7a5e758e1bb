#pragma once

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "services/ServiceTypes.h"
#include "tests/sdk/StandInTest.h"

/// The service managers over the local stand-ins.
class ServiceTest : public StandInTest {
protected:
    ServiceTest() { RegisterServiceTypes(engine::Types()); }

    /// The names of the analytics events since the last look at the journal.
    Lines TakeEvents()
    {
        constexpr std::string_view kStart = R"({"event":")";
        Lines names;
        for (const std::string& line : TakeJournal())
            if (line.starts_with(kStart))
                names.push_back(line.substr(kStart.size(), line.find('"', kStart.size()) - kStart.size()));
        return names;
    }

    /// Destroys the managers, so that a test can launch them again in another way.
    static void RemoveManagers()
    {
        for (const auto& manager : engine::Scenes().FindAll<engine::Behaviour>())
            engine::Scenes().DestroyNow(manager->Object());
    }
};
