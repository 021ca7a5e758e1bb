#pragma once

/// Something that fruit bullets hurt.
class IDamageableShooter {
public:
    virtual ~IDamageableShooter() = default;

    virtual bool IsDie() const = 0;
    virtual void TakeDamage(float damage) = 0;
};
