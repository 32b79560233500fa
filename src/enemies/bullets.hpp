#pragma once

#include "hero/hazard.hpp"

namespace driftpop {

/// A shooter's bullet. It flies straight until it meets ground, another hazard or the hero.
class EnemyBullet : public Hazard {
public:
    void create() override;
    void step() override;

    double speed = 0;  ///< units a frame along x

private:
    void burst();
};

namespace kind {
extern const KindOf<EnemyBullet> obj_tre_bullet;
extern const KindOf<EnemyBullet> obj_tre_bullet1;
extern const KindOf<EnemyBullet> obj_tre_bullet11;
/// The burst of a bullet or a volcano's rock.
extern const Kind& object29;
}  // namespace kind

}  // namespace driftpop
