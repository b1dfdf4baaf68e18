#include "engine/physics/NearLimitJoint.h"

namespace engine {

namespace {

// A limit row is left out only if the motion would have to close in on the limit this many
// times faster than it will turn in this step, plus kSpeedSlack, before the row could push:
// a hit in the middle of the step may speed a limb up, and then its rows are back one step
// later, with the limit still ahead.
constexpr btScalar kSpeedHeadroom = 2.f;
constexpr btScalar kSpeedSlack = 1.f;  // radians per second

// Bullet's state of a motion whose two limits both give rows.
constexpr int kBothLimits = 4;

// How fast `body` will turn about `axis` in a step of `seconds` from what it turns at now
// and the torque on it (a loose panel's drag torque, say).
btScalar TurnRate(const btRigidBody& body, const btVector3& axis, btScalar seconds) {
  const btVector3 rate = body.getAngularVelocity() + body.getInvInertiaTensorWorld() * body.getTotalTorque() * seconds;
  return rate.dot(axis);
}

}  // namespace

NearLimitJoint::NearLimitJoint(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB,
                               const btContactSolverInfo& solver)
    : btGeneric6DofSpring2Constraint(a, b, frameA, frameB, RO_XYZ), solver_(solver) {}

void NearLimitJoint::getInfo1(btConstraintInfo1* info) {
  // Bullet works out where each motion stands and which rows it needs; getInfo2 builds the
  // rows from that state, so a motion set to "no limit" here gives none.
  btGeneric6DofSpring2Constraint::getInfo1(info);
  for (int axis = 0; axis < 3; ++axis) {
    if (!FarFromLimits(axis)) continue;
    m_angularLimits[axis].m_currentLimit = 0;
    info->m_numConstraintRows -= 2;
  }
}

bool NearLimitJoint::FarFromLimits(int axis) const {
  const btRotationalLimitMotor2& limit = m_angularLimits[axis];
  if (limit.m_currentLimit != kBothLimits || limit.m_enableMotor || limit.m_enableSpring) return false;
  const btScalar step = solver_.m_timeStep;
  if (step <= 0.f) return false;
  // Radians left to the nearer limit; none once a limit is reached or passed.
  const btScalar room = btMin(limit.m_currentLimitError, -limit.m_currentLimitErrorHi);
  if (room <= 0.f) return false;
  const btVector3 along = getAxis(axis);
  const btScalar turning = btFabs(TurnRate(m_rbA, along, step) - TurnRate(m_rbB, along, step));
  // A limit row pushes once the motion closes faster than stopERP / step per radian of room.
  const btScalar pushesFrom = limit.m_stopERP / step * room;
  return pushesFrom > kSpeedHeadroom * turning + kSpeedSlack;
}

}  // namespace engine
