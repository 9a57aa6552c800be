/*
 * Answers an impact with a ring of pooled fragments, each carried outwards by a tween that ends by
 * giving it back to the pool.
 */
#include "run/bullets/bullet_impact.h"

#include "platform/tween/tween.h"
#include "progression/catalog/template_sorts.h"
#include "run/arena/direction.h"
#include "run/bullets/bullet_type_data.h"

namespace quenvald {

// The factory holds both references, so the data and the parent must outlive the pool.
SplashBulletImpact::SplashBulletImpact(const SplashBulletImpactTypeData& data, SceneObject& parent)
    : _impactData(data), _fragmentPool([&data, &parent] {
          return &InstantiateInactive(data.fragmentTemplate->Recipe(), &parent).Get<Bullet>();
      }) {}

void SplashBulletImpact::CreateImpact(Vec3 position, int damage) {
    const int attackPoint = ShareOfAttack(_impactData.attackMultiplier, damage);
    for (int i = 0; i < _impactData.count; ++i) {
        // With a count of 6 the angles are 0, 60 and so on up to 300, before the start angle is
        // added. A count of 0 never reaches the division.
        const float angle = 360 / static_cast<float>(_impactData.count) * static_cast<float>(i);
        Throw(position, Direction::GetDirection(angle + _impactData.startAngle), attackPoint);
    }
}

void SplashBulletImpact::Throw(Vec3 from, Vec3 direction, int attackPoint) {
    Bullet* fragment = _fragmentPool.GetObject();
    fragment->direction = direction;
    fragment->SetActive(true);
    fragment->attackPoint = attackPoint;
    fragment->Object().SetPosition(from);
    fragment->Orient();
    fragment->Initialize(_impactData.canPierce, nullptr, nullptr);

    TweenPosition(fragment->Object(), from + direction * _impactData.radius, _impactData.splashDuration)
        .SetEase(_impactData.splashEase)
        .SetUnscaled()
        .OnComplete([this, fragment] {
            // A contact only hides the fragment. It is pooled here, since an earlier reuse could
            // leave two tweens moving it.
            fragment->SetActive(false);
            _fragmentPool.PutObject(fragment);
        });
}

}  // namespace quenvald
