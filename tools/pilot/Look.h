#pragma once

#include <optional>
#include <string>
#include <vector>

class Session;

struct LookOptions {
    bool isInGame = false;    ///< In the course, as the session's save finds it; else in an empty studio.
    std::optional<int> scene; ///< In this scene, from its start.
    std::string objects;      ///< A YAML list of objects to add.
    std::vector<std::string> taps;
    float seconds = 0.5f;           ///< Time to let pass, after the objects are added and after each tap.
    std::vector<std::string> views; ///< Each "x,y,z,x,y,z": from the first point, at the second.
    std::string name = "look";
};

/// Photographs a place or a template, for whoever is making it. Unlike the pilot, it may meddle.
void Look(Session& session, const LookOptions& options);
