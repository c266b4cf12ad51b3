/*
 * Turns collider components into Box2D fixtures, placed on the nearest rigid body or on a private
 * static body when there is none, and keeps them in step with the object's pose, scale, layer and
 * settings. create() chooses the body, records the pose relative to it and calls the virtual
 * buildShapes(), whose points pass through toBodySpace() or scaledToBodySpace() and end in
 * addShape(). Later changes go through refresh(), which first tries reshape() to overwrite the
 * shapes in place and otherwise destroys the fixtures and creates them anew. Creating and removing
 * fixtures must happen outside the physics step.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace eng {

namespace {

constexpr float kMinRadius = 1e-4f;

// Pose of `o` in the frame of its ancestor `top` (the body's object), from local values only,
// so that moving the body never changes it: the same composition as Transform's.
bool relativePose(const SceneObject* o, const SceneObject* top, Vec2& pos, float& angle) {
    // The recursion climbs to `top` first and adds each object's local pose on the way back down,
    // so `angle` already holds the parent's angle when the child's position is rotated.
    if (o == top) {
        pos = {};
        angle = 0;
        return true;
    }
    const SceneObject* parent = o->parent();
    // Running past the root means `top` is not an ancestor; the outputs are then left unwritten.
    if (!parent || !relativePose(parent, top, pos, angle)) return false;
    // A Box2D body has no scale, so the parent's whole scale goes into the position: under a
    // parent scaled (2, 2), a local position of (3, 1) adds (6, 2) before rotation.
    Vec3 ps = parent->transform().lossyScale();
    Vec3 lp = o->transform().localPosition();
    pos += rotate({lp.x * ps.x, lp.y * ps.y}, angle);
    angle += o->transform().localAngle();
    return true;
}

void skipShape(const Collider& c, const char* what, Vec2 scale) {
    // A collider scaled to nothing (a shield shrunk away) is expected; anything else is content to fix.
    bool expected = scale.x == 0 || scale.y == 0;
    // Checked before the message is built, so a shield shrunk away costs no string work when debug
    // logging is off.
    if (expected && !Log::enabled(LogLevel::Debug)) return;
    std::string msg =
        std::string("collider on '") + c.gameObject()->name() + "': " + what + ", shape skipped";
    if (expected) logDebug("physics", msg);
    else logWarn("physics", msg);
}

} // namespace

Collider::Collider() {
    setListensToChanges(true);
    // Room for the usual shapes, so that a collider first switched on in a fight (a raised
    // shield) allocates nothing of ours.
    fixtures_.reserve(kReservedFixtures);
}

Collider::~Collider() {
    // Shapes still here belong to a live body (a destroyed body takes its shapes with it).
    if (!world_) return;
    // onDestroy() clears world_, so only a collider that did not go through it gets this far. The
    // fixtures go before the private body, because destroying a body frees its fixtures and would
    // leave these pointers dangling.
    if (!fixtures_.empty()) {
        b2Body* b = fixtures_.front()->GetBody();
        for (b2Fixture* f : fixtures_) b->DestroyFixture(f);
        fixtures_.clear();
    }
    if (ownStatic_) world_->destroyBody(ownStatic_);
    world_->removeCollider(this);
    world_->forgetCollider(this);
}

// ------------------------------------------------------------------ lifecycle

void Collider::awake() {}

void Collider::onEnable() {
    // Must be set first: create() returns at once while the shapes are not wanted.
    wanted_ = true;
    create();
}

void Collider::onDisable() {
    wanted_ = false;
    // The private static body is kept, so that switching the collider on again only has to move
    // it.
    destroyFixtures(true);
}

void Collider::onDestroy() {
    wanted_ = false;
    destroyFixtures(true);
    if (world_) {
        if (ownStatic_) world_->destroyBody(ownStatic_);
        ownStatic_ = nullptr;
        world_->removeCollider(this);
        world_ = nullptr;
    }
}

RigidBody* Collider::findBody() const {
    RigidBody* rb = object().getComponentInParent<RigidBody>();
    // A nearest body that is already destroyed counts as none, and the collider falls back to its
    // own static body.
    return rb && !rb->isDestroyed() ? rb : nullptr;
}

void Collider::create(bool findBodyAgain) {
    // Existing fixtures make this a no-op, so a rebuild has to call destroyFixtures() first.
    if (!wanted_ || !fixtures_.empty() || isDestroyed()) return;
    PhysicsWorld& w = scene().physics();
    DUEL_ASSERT(!w.isLocked(), "create colliders outside the physics step");
    if (world_ && world_ != &w) ownStatic_ = nullptr;   // the old world went with its scene
    world_ = &w;
    w.addCollider(this);
    // refresh() passes false when the parents are unchanged, which saves the search; a missing or
    // destroyed body is looked up regardless.
    if (findBodyAgain || !attached_ || attached_->isDestroyed()) attached_ = findBody();
    b2Body* body = nullptr;
    if (attached_) {
        // Makes sure the body exists before body_ is read. If it is still null, the static branch
        // below takes over.
        attached_->ensureBody();
        body = attached_->body_;
        if (ownStatic_) {
            w.destroyBody(ownStatic_);
            ownStatic_ = nullptr;
        }
    }
    if (!body) {
        // computeRelativePose() uses attached_ as its frame. With null the object is its own
        // frame, and the relative position and angle come out as zero.
        attached_ = nullptr;
        Vec3 p = transform().position();
        // Transform angles are in degrees, Box2D's in radians.
        float angle = transform().angle() * kDeg2Rad;
        if (!ownStatic_) {
            b2BodyDef d;
            d.position.Set(p.x, p.y);
            d.angle = angle;
            ownStatic_ = w.createBody(d);
        } else {
            ownStatic_->SetTransform(b2Vec2(p.x, p.y), angle);   // it may have moved while switched off
        }
        body = ownStatic_;
    }
    // Has to come before buildShapes(), which reads the stored pose and scale through
    // toBodySpace() and its relatives.
    computeRelativePose(relPos_, relAngle_, relScale_);
    rememberParents();
    buildShapes(*body);
    // Box2D recomputes a body's mass from fixture density as fixtures are added, so the body's own
    // mass data is applied after the last one.
    if (attached_) attached_->applyMassData();
    wakeOverlapping();
}

void Collider::wakeOverlapping() {
    // Box2D does not update contacts between sleeping and static bodies: a shape that
    // appears (or is rebuilt larger) around a sleeping body would never see it.
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    b2World& w = world_->world();
    for (b2Fixture* f : fixtures_) {
        f->GetBody()->SetAwake(true);
        const b2Shape* s = f->GetShape();
        for (int32 i = 0; i < s->GetChildCount(); ++i) {
            b2AABB box;
            s->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
            // This compares boxes only, so a body that is near but not touching is woken too.
            w.QueryAABB(&waker, box);
        }
    }
}

void Collider::destroyFixtures(bool updateMass) {
    if (fixtures_.empty()) return;
    DUEL_ASSERT(!world_ || !world_->isLocked(), "remove colliders outside the physics step");
    // The fixtures of one collider all sit on the same body, so the first one tells which.
    b2Body* b = fixtures_.front()->GetBody();
    for (b2Fixture* f : fixtures_) b->DestroyFixture(f);
    fixtures_.clear();
    // Callers that rebuild at once pass false, since create() applies the mass itself. The
    // comparison leaves the rigid body alone when the shapes came off some other body.
    if (updateMass && attached_ && attached_->body_ == b) attached_->applyMassData();
}

// A shape held by value, because the builders pass shapes from their own stack. Only the member
// that matches `type` is filled.
struct Collider::ShapeCopy {
    b2Shape::Type type;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2EdgeShape edge;
};

// Needs at least one fixture, which refresh() checks. Returns false with the fixtures untouched
// when the new shapes do not match them one for one.
bool Collider::reshape() {
    // One scratch list for every collider: shapes are rebuilt one collider at a time.
    static std::vector<ShapeCopy> scratch;
    scratch.clear();
    b2Body* body = fixtures_.front()->GetBody();
    Vec2 pos = relPos_, scale = relScale_;
    float angle = relAngle_;
    computeRelativePose(relPos_, relAngle_, relScale_);
    // While this is set, addShape() stores copies instead of creating fixtures, so the same
    // buildShapes() serves both uses. Skipped shapes are not logged during this pass.
    reshapeInto_ = &scratch;
    buildShapes(*body);
    reshapeInto_ = nullptr;
    // A resized box is still one polygon and fits. A capsule squashed into a circle gives one
    // shape against its three fixtures, and needs a full rebuild.
    bool same = scratch.size() == fixtures_.size();
    for (size_t i = 0; same && i < scratch.size(); ++i) same = scratch[i].type == fixtures_[i]->GetType();
    if (!same) {
        // The stored pose must go on describing the fixtures that are still in place.
        relPos_ = pos;
        relAngle_ = angle;
        relScale_ = scale;
        return false;
    }
    for (size_t i = 0; i < scratch.size(); ++i) {
        // Overwriting the shape inside the fixture keeps the fixture's address, so contacts and
        // user data stay valid. The casts rely on the type check above.
        b2Shape* s = fixtures_[i]->GetShape();
        switch (scratch[i].type) {
        case b2Shape::e_polygon: *static_cast<b2PolygonShape*>(s) = scratch[i].polygon; break;
        case b2Shape::e_circle: *static_cast<b2CircleShape*>(s) = scratch[i].circle; break;
        case b2Shape::e_edge: *static_cast<b2EdgeShape*>(s) = scratch[i].edge; break;
        default: break;
        }
    }
    // Setting the body where it stands refits the shapes' broad-phase boxes.
    body->SetTransform(body->GetPosition(), body->GetAngle());
    if (attached_) attached_->applyMassData();
    wakeOverlapping();
    return true;
}

void Collider::refresh() {
    if (!wanted_ || isDestroyed()) return;
    // The parents are checked first because reshape() can only work on the current body, and a new
    // parent may bring another one.
    if (!fixtures_.empty() && !parentsChanged() && reshape()) return;
    RigidBody* old = attached_;
    bool moved = parentsChanged();
    destroyFixtures(false);
    create(moved);
    // The fixtures were removed without a mass update and create() only sees to the new body, so
    // the body they left is updated here.
    if (old && old != attached_ && old->body_) old->applyMassData();
}

void Collider::rememberParents() {
    int n = 0;
    for (const SceneObject* o = gameObject()->parent(); o; o = o->parent()) {
        // Sixteen parents fit; a seventeenth gives up the list, and parentsChanged() then searches
        // for the body each time.
        if (n == kMaxParents) {
            parentCount_ = -1;
            return;
        }
        parents_[n++] = o;
    }
    parentCount_ = n;
}

bool Collider::parentsChanged() const {
    if (parentCount_ < 0) return findBody() != attached_;
    int n = 0;
    // A longer chain fails inside the loop, a shorter one at the final count: two remembered and
    // one found gives 1 != 2.
    for (const SceneObject* o = gameObject()->parent(); o; o = o->parent())
        if (n >= parentCount_ || parents_[n++] != o) return true;
    return n != parentCount_;
}

bool Collider::computeRelativePose(Vec2& pos, float& angle, Vec2& scale) const {
    // This is the object's whole scale, not its ratio to the body's, since the body carries none.
    Vec3 s = transform().lossyScale();
    scale = {s.x, s.y};
    const SceneObject* top = attached_ ? attached_->gameObject() : gameObject();
    return relativePose(gameObject(), top, pos, angle);
}

void Collider::onObjectChanged(unsigned flags) {
    if (flags & LayerChanged) applyFilter();
    if (!(flags & (PoseChanged | ScaleChanged)) || !wanted_ || !world_) return;
    // A new parent (always announced with ScaleChanged) may bring another nearest body.
    if ((flags & ScaleChanged) && parentsChanged()) {
        refresh();
        return;
    }
    // Only the private static body is moved from here. Its shapes need no rebuild for a move, as
    // their pose relative to it stays zero.
    if (ownStatic_ && !attached_) {
        DUEL_ASSERT(!world_->isLocked(), "move colliders outside the physics step");
        Vec3 p = transform().position();
        ownStatic_->SetTransform(b2Vec2(p.x, p.y), transform().angle() * kDeg2Rad);
    }
    Vec2 pos, scale;
    float angle = 0;
    // Exact comparison works because the pose is composed from local values and scales: moving the
    // body's object repeats the same arithmetic and gives identical results.
    if (!computeRelativePose(pos, angle, scale) || pos != relPos_ || angle != relAngle_ || scale != relScale_)
        refresh();
}

void Collider::applyFilter() {
    // Makes Box2D filter the existing contacts again and look for new pairs, without replacing any
    // fixture.
    for (b2Fixture* f : fixtures_) f->Refilter();
}

// ------------------------------------------------------------------ settings

void Collider::setTrigger(bool t) {
    if (trigger_ == t) return;
    trigger_ = t;
    // New fixtures: their contacts end and begin again, so the pairs start as their new kind.
    if (!wanted_) return;
    // refresh() would not do here: reshape() could keep the old fixtures, and with them the old
    // sensor flag.
    RigidBody* old = attached_;
    destroyFixtures(false);
    create();
    if (old && old != attached_ && old->body_) old->applyMassData();
}

namespace {
// Contacts keep the friction and bounce mixed at their creation: mix them again.
void remixContacts(const Collider::FixtureList& fixtures) {
    if (fixtures.empty()) return;
    for (b2ContactEdge* ce = fixtures.front()->GetBody()->GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        // The list holds the contacts of the whole body, including those of other colliders
        // attached to it.
        if (std::find(fixtures.begin(), fixtures.end(), c->GetFixtureA()) == fixtures.end() &&
            std::find(fixtures.begin(), fixtures.end(), c->GetFixtureB()) == fixtures.end())
            continue;
        c->ResetFriction();
        c->ResetRestitution();
    }
}
} // namespace

void Collider::setFriction(float f) {
    friction_ = f;
    for (b2Fixture* fx : fixtures_) fx->SetFriction(f);
    remixContacts(fixtures_);
}

void Collider::setBounciness(float b) {
    bounciness_ = b;
    for (b2Fixture* fx : fixtures_) fx->SetRestitution(b);
    remixContacts(fixtures_);
}

void Collider::setOffset(Vec2 o) {
    offset_ = o;
    refresh();
}

void Collider::setUsedByEffector(bool u) {
    if (usedByEffector_ == u) return;
    usedByEffector_ = u;
    applyFilter();
}

// ------------------------------------------------------------------ queries

bool Collider::overlapPoint(Vec2 worldPoint) const {
    // Box2D's edge shapes contain no points, so an edge collider answers false everywhere.
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint(toB2(worldPoint))) return true;
    return false;
}

void Collider::bounds(Vec2& min, Vec2& max) const {
    bool any = false;
    b2AABB all;
    all.lowerBound.SetZero();
    all.upperBound.SetZero();
    for (const b2Fixture* f : fixtures_) {
        const b2Shape* s = f->GetShape();
        for (int32 i = 0; i < s->GetChildCount(); ++i) {
            b2AABB box;
            s->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
            // The first box replaces the zero box instead of joining it, otherwise the bounds
            // would stretch to the world origin.
            if (any) all.Combine(box);
            else all = box;
            any = true;
        }
    }
    if (!any) {
        Vec3 p = transform().position();
        min = max = {p.x, p.y};
        return;
    }
    min = fromB2(all.lowerBound);
    max = fromB2(all.upperBound);
}

// ------------------------------------------------------------------ shape building

Vec2 Collider::scaleXY() const { return relScale_; }

// A circle cannot become an ellipse, so the larger factor wins: a scale of (-2, 1) gives 2.
float Collider::radiusScale() const { return std::max(std::fabs(relScale_.x), std::fabs(relScale_.y)); }

Vec2 Collider::scaledToBodySpace(Vec2 scaled) const { return relPos_ + rotate(scaled, relAngle_); }

// The offset is added before scaling: local (0.5, 0.5) with offset (1, 0) and scale (2, 1) becomes
// (3, 0.5), which is then rotated and moved into the body's frame.
Vec2 Collider::toBodySpace(Vec2 local) const {
    return scaledToBodySpace({(local.x + offset_.x) * relScale_.x, (local.y + offset_.y) * relScale_.y});
}

void Collider::addShape(b2Body& body, const void* b2shape) {
    if (reshapeInto_) {
        const auto* shape = static_cast<const b2Shape*>(b2shape);
        ShapeCopy& c = reshapeInto_->emplace_back();
        c.type = shape->GetType();
        if (c.type == b2Shape::e_polygon) c.polygon = *static_cast<const b2PolygonShape*>(shape);
        else if (c.type == b2Shape::e_circle) c.circle = *static_cast<const b2CircleShape*>(shape);
        else if (c.type == b2Shape::e_edge) c.edge = *static_cast<const b2EdgeShape*>(shape);
        return;
    }
    b2FixtureDef fd;
    fd.shape = static_cast<const b2Shape*>(b2shape);
    fd.density = 1;   // the body's mass is set as a whole; density only spreads it
    fd.friction = friction_;
    fd.restitution = bounciness_;
    fd.isSensor = trigger_;
    // colliderOf() reads this back, which is how contact reports find their collider.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // CreateFixture() clones the shape, so a stack shape is fine. Build order is kept, and
    // reshape() matches shapes to fixtures by index.
    fixtures_.push_back(body.CreateFixture(&fd));
}

void Collider::addPolygon(b2Body& body, const Vec2* points, int count, float radius) {
    // Up to 32 points are hulled on the stack; larger outlines pay for an allocation.
    constexpr int kSmall = 32;
    Vec2 small[kSmall];
    std::vector<Vec2> big;
    Vec2* hull = small;
    if (count > kSmall) {
        big.resize(size_t(count));
        hull = big.data();
    }
    int n = geom::convexHull(points, count, hull);
    if (n < 3) {
        if (!reshapeInto_) skipShape(*this, "polygon too small or flat", relScale_);
        return;
    }
    auto add = [&](const Vec2* p, int m) {
        // `m` must not exceed b2_maxPolygonVertices, which is why larger hulls are split below.
        b2Vec2 v[b2_maxPolygonVertices];
        for (int i = 0; i < m; ++i) v[i] = toB2(p[i]);
        b2PolygonShape s;
        s.Set(v, m);
        s.m_radius = std::max(b2_polygonRadius, radius);
        addShape(body, &s);
    };
    if (n <= geom::kMaxPolygonVertices) {
        add(hull, n);
        return;
    }
    std::vector<std::vector<Vec2>> pieces;
    geom::decomposeConvex(std::vector<Vec2>(hull, hull + n), pieces);
    for (const auto& piece : pieces) add(piece.data(), int(piece.size()));
}

void Collider::addCircle(b2Body& body, Vec2 centre, float radius) {
    // Written as a negated comparison so that a NaN radius is skipped as well.
    if (!(radius >= kMinRadius)) {
        if (!reshapeInto_) skipShape(*this, "circle too small", relScale_);
        return;
    }
    b2CircleShape s;
    s.m_p = toB2(centre);
    s.m_radius = radius;
    addShape(body, &s);
}

void Collider::addEdge(b2Body& body, Vec2 a, Vec2 b) {
    if (distance(a, b) < geom::kWeldDistance) return;   // a repeated point: nothing to collide with
    b2EdgeShape s;
    s.SetTwoSided(toB2(a), toB2(b));
    addShape(body, &s);
}

void BoxCollider::buildShapes(b2Body& body) {
    Vec2 h = size_ * 0.5f;
    Vec2 c[4] = {toBodySpace({-h.x, -h.y}), toBodySpace({h.x, -h.y}), toBodySpace({h.x, h.y}),
                 toBodySpace({-h.x, h.y})};
    // Mirroring by a negative scale may reverse the order of the corners, which does no harm since
    // addPolygon() takes their hull.
    addPolygon(body, c, 4, edgeRadius_ * radiusScale());
}

void CircleCollider::buildShapes(b2Body& body) { addCircle(body, toBodySpace({}), radius_ * radiusScale()); }

void CapsuleCollider::buildShapes(b2Body& body) {
    Vec2 sc = scaleXY();
    Vec2 s{std::fabs(size_.x * sc.x), std::fabs(size_.y * sc.y)};
    Vec2 centre{offset().x * sc.x, offset().y * sc.y};
    bool vertical = dir_ == CapsuleDirection::Vertical;
    // Size (0.5, 1) upright at scale 1 gives r = 0.25 and half = 0.25: a box 0.5 high with circles
    // centred 0.25 above and below, 1 in all. At scale (4, 1), r = 1 and half = -0.5, so a single
    // circle of radius 1 is built.
    float r = 0.5f * (vertical ? s.x : s.y);
    float half = 0.5f * (vertical ? s.y : s.x) - r;   // half the straight part
    if (half <= geom::kWeldDistance) {
        addCircle(body, scaledToBodySpace(centre), 0.5f * std::max(s.x, s.y));
        return;
    }
    Vec2 axis = vertical ? Vec2{0, half} : Vec2{half, 0};
    Vec2 side = vertical ? Vec2{r, 0} : Vec2{0, r};
    // These points already include scale and offset; toBodySpace() would apply both a second time.
    Vec2 box[4] = {scaledToBodySpace(centre - axis - side), scaledToBodySpace(centre + axis - side),
                   scaledToBodySpace(centre + axis + side), scaledToBodySpace(centre - axis + side)};
    addPolygon(body, box, 4);
    addCircle(body, scaledToBodySpace(centre + axis), r);
    addCircle(body, scaledToBodySpace(centre - axis), r);
}

void PolygonCollider::buildShapes(b2Body& body) {
    std::vector<Vec2> pts;
    pts.reserve(points_.size());
    for (Vec2 p : points_) pts.push_back(toBodySpace(p));
    if (pts.size() < 3 || std::fabs(geom::signedArea(pts.data(), int(pts.size()))) < geom::kMinArea) {
        addPolygon(body, pts.data(), int(pts.size()));   // skipped there, with the warning
        return;
    }
    std::vector<std::vector<Vec2>> pieces;
    if (!geom::decomposeConvex(pts, pieces)) {
        logWarn("physics", "polygon collider on '" + gameObject()->name() +
                               "' is not a simple outline; its convex hull is used instead");
        addPolygon(body, pts.data(), int(pts.size()));
        return;
    }
    // Each piece passes through the hull step again, so a sliver is skipped there without losing
    // the others.
    for (const auto& piece : pieces) addPolygon(body, piece.data(), int(piece.size()));
}

void EdgeCollider::buildShapes(b2Body& body) {
    // Comparing i + 1 keeps an empty list from wrapping the unsigned size; fewer than two points
    // build nothing.
    for (size_t i = 0; i + 1 < points_.size(); ++i)
        addEdge(body, toBodySpace(points_[i]), toBodySpace(points_[i + 1]));
}

} // namespace eng
