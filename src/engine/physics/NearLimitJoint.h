#pragma once
// A ConfigurableJoint's Bullet constraint that hands the solver a limited angular motion's
// two limit rows only while the joint could reach one of those limits in the coming step.
//
// Bullet's 6-DOF joint solves both rows of every limited motion in every iteration of every
// step, however far the joint stands from its limits; a limit row pushes only once the
// motion closes on its limit faster than the step's error correction would let it (its
// share erp / step of the room left, per second). A thrown figure's limbs carry six such
// rows each, the largest share of the solver's work in a level of figures. Rows that cannot
// push in this step, with room for the motion to double its speed and more, are left out;
// a motion that does close in on its limit has its rows back before it gets there.
#include <btBulletDynamicsCommon.h>

namespace engine {

class NearLimitJoint : public btGeneric6DofSpring2Constraint {
 public:
  /// `solver` is the world's: its step and error correction say how near a limit is near.
  NearLimitJoint(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB,
                 const btContactSolverInfo& solver);

  void getInfo1(btConstraintInfo1* info) override;

 private:
  /// True when the limited angular motion `axis` cannot reach either limit in this step.
  bool FarFromLimits(int axis) const;

  const btContactSolverInfo& solver_;
};

}  // namespace engine
