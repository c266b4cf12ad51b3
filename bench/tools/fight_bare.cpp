// The duel's bodies in a bare Box2D world: what Box2D alone costs for exactly what the fight
// asks of it, set against the whole game step in the same run.
//
// A recorded duel is replayed as the program plays it (bench/tools/FightRun.h). Beside the
// fight scene's physics world runs a mirror: a plain b2World holding a copy of every body
// (type, pose, mass, damping, flags, bullets), every fixture (shape, density, friction,
// bounce, sensor, the game's collision layers as Box2D filter bits) and every joint, with no
// contact filter or listener of ours. Right before each of the game's solver steps the mirror
// takes the game's state (poses, velocities, the forces and torques applied since the last
// step, sleep, the joints' motors and limits) and is stepped with the same time step and
// iterations. What the mirror's step costs is what a bare program with the fight's bodies
// pays; the game's whole frame (less the mirror's work) is set against it.
//
// The mirror is built again whenever the game's world changes in what it holds (a round's
// reload, a weapon switched on, a collider rebuilt): a rebuilt mirror starts its contacts cold,
// so the tool counts those rebuilds.
//
//   fight_bare [--replay FILE] [--seed S] [--frames N] [--runs R] [--bullets same|none] [--no-ccd]
//
// --bullets none makes every mirror body an ordinary one (Box2D still sweeps dynamic bodies
// against static ones), --no-ccd turns continuous collision off in the mirror altogether:
// both show what the sweeps of the weapon parts cost. For instruction counts:
//   valgrind --tool=callgrind --toggle-collect='benchtools::replayWithMirror*' fight_bare --runs 1
// then the game is the total less `benchtools::Mirror::beforeStep` (all of the mirror's work),
// and the bare world is `benchtools::Mirror::bareStep`.

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "bench/tools/FightRun.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider.h"

namespace benchtools {

// Box2D keeps the forces gathered for the next step, and a body's time at rest, to itself.
// An explicit instantiation may name private members, so a pointer to each is taken here.
template <typename Tag, typename Tag::type M>
struct Expose {
    friend typename Tag::type member(Tag) { return M; }
};
struct BodyForce { using type = b2Vec2 b2Body::*; friend type member(BodyForce); };
struct BodyTorque { using type = float b2Body::*; friend type member(BodyTorque); };
struct BodySleep { using type = float b2Body::*; friend type member(BodySleep); };
template struct Expose<BodyForce, &b2Body::m_force>;
template struct Expose<BodyTorque, &b2Body::m_torque>;
struct BodyXf { using type = b2Transform b2Body::*; friend type member(BodyXf); };
struct BodySweep { using type = b2Sweep b2Body::*; friend type member(BodySweep); };
template struct Expose<BodySleep, &b2Body::m_sleepTime>;
template struct Expose<BodyXf, &b2Body::m_xf>;
template struct Expose<BodySweep, &b2Body::m_sweep>;

enum class Bullets { Same, None };

constexpr float kSmallMove = 0.02f;   // a fifth of Box2D's margin around a shape (b2_aabbExtension)

struct MirrorFigures {
    double gameSeconds = 0, bareSeconds = 0, fightGameSeconds = 0, fightBareSeconds = 0;
    long long steps = 0, fightSteps = 0, rebuilds = 0, refixtures = 0;
    double gameContacts = 0, bareContacts = 0;   // touching contacts a step, on average
    int bodies = 0, fixtures = 0, joints = 0, bullets = 0, skippedJoints = 0;
};

class Mirror {
public:
    Bullets bullets = Bullets::Same;
    bool ccd = true;
    double bareSeconds = 0;     // the mirror's steps
    double mirrorSeconds = 0;   // all of the mirror's work: its steps, copying the state, rebuilding
    long long rebuilds = 0, refixtures = 0;
    long long gameContacts = 0, bareContacts = 0;   // touching contacts after each step, summed
    MirrorFigures* figures = nullptr;
    eng::Runtime* runtime = nullptr;   // whose scene's world is mirrored

    // Called right before each of the game's b2World::Step.
    // Zero-length steps (a new world growing its storage) and the mirror's own are left alone.
    [[gnu::noinline]] void beforeStep(b2World* game, float dt, int velocityIterations, int positionIterations) {
        if (dt <= 0 || busy_ || !runtime) return;
        busy_ = true;
        const auto start = std::chrono::steady_clock::now();
        const uint64_t sig = signature(*game);
        if (!mirror_ || game != source_ || sig != signature_) rebuild(*game, sig);
        mirrorState();
        const auto t0 = std::chrono::steady_clock::now();
        bareStep(*mirror_, dt, velocityIterations, positionIterations);
        bareSeconds += secondsSince(t0);
        gameContacts += touching(*game);
        bareContacts += touching(*mirror_);
        mirrorSeconds += secondsSince(start);
        busy_ = false;
    }
    void reset() {
        pairs_.clear();
        joints_.clear();
        mirror_.reset();
        source_ = nullptr;
    }

private:
    struct JointPair {
        b2Joint* game;
        b2Joint* bare;
    };

    static int touching(b2World& w) {
        int n = 0;
        for (b2Contact* c = w.GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
        return n;
    }

    struct Hash {
        uint64_t h = 1469598103934665603ull;
        void bytes(const void* p, size_t n) {
            const auto* b = static_cast<const unsigned char*>(p);
            for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
        }
        template <typename T>
        void operator()(const T& v) { bytes(&v, sizeof v); }
    };

    // What the world holds: its bodies and their kinds, its joints. The fixtures are followed
    // body by body (the game rebuilds a collider's fixtures when it is moved or changed).
    static uint64_t signature(b2World& w) {
        Hash h;
        for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) {
            h(b);
            h(int(b->GetType()));
            h(b->IsBullet() * 1 + b->IsFixedRotation() * 2 + b->IsSleepingAllowed() * 4);
            h(b->GetGravityScale());
            h(b->GetLinearDamping());
            h(b->GetAngularDamping());
        }
        for (b2Joint* j = w.GetJointList(); j; j = j->GetNext()) h(j);
        h(w.GetGravity());
        return h.h;
    }

    // A body's fixtures, down to their shapes, materials and layers.
    static uint64_t fixtureSignature(b2Body& b) {
        Hash h;
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            h(f);
            h(int(f->GetType()));
            h(f->IsSensor());
            h(f->GetFriction());
            h(f->GetRestitution());
            h(f->GetDensity());
            h(f->GetShape()->m_radius);
            if (eng::Collider* c = eng::colliderOf(f)) h(c->gameObject()->layer());
            if (f->GetType() == b2Shape::e_polygon) {
                const auto* s = static_cast<const b2PolygonShape*>(f->GetShape());
                h.bytes(s->m_vertices, sizeof(b2Vec2) * size_t(s->m_count));
            } else if (f->GetType() == b2Shape::e_circle) {
                h(static_cast<const b2CircleShape*>(f->GetShape())->m_p);
            }
        }
        return h.h;
    }

    // The game's collision layers as Box2D's 16 filter bits: the layers present get a bit each.
    void mapLayers(b2World& game, eng::PhysicsWorld* physics) {
        std::vector<int> layers;
        for (b2Body* b = game.GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                if (eng::Collider* c = eng::colliderOf(f))
                    if (std::find(layers.begin(), layers.end(), c->gameObject()->layer()) == layers.end())
                        layers.push_back(c->gameObject()->layer());
        if (layers.size() > 16) {
            std::fprintf(stderr, "fight_bare: %zu collision layers do not fit Box2D's 16 filter bits\n", layers.size());
            std::exit(1);
        }
        category_.fill(0);
        mask_.fill(0);
        for (size_t i = 0; i < layers.size(); ++i) category_[size_t(layers[i])] = uint16_t(1u << i);
        for (int a : layers)
            for (int b : layers)
                if (physics->layersCollide(a, b)) mask_[size_t(a)] |= category_[size_t(b)];
    }

    void rebuild(b2World& game, uint64_t sig) {
        ++rebuilds;
        reset();
        source_ = &game;
        signature_ = sig;
        eng::PhysicsWorld& physics = runtime->scene().physics();
        if (&physics.world() != &game) {
            std::fprintf(stderr, "fight_bare: a world other than the scene's was stepped\n");
            std::exit(1);
        }
        mapLayers(game, &physics);

        mirror_ = std::make_unique<b2World>(game.GetGravity());
        mirror_->SetAllowSleeping(game.GetAllowSleeping());
        mirror_->SetWarmStarting(game.GetWarmStarting());
        mirror_->SetContinuousPhysics(ccd && game.GetContinuousPhysics());
        mirror_->SetSubStepping(game.GetSubStepping());
        eng::PhysicsWorld::reserveSolverStorage(*mirror_);   // the same room the game's world has

        // Box2D puts a new body, fixture or joint at the head of its list: built back to front,
        // the mirror's lists (and so its islands and solver order) run as the game's.
        std::vector<b2Body*> bodies;
        for (b2Body* b = game.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
        std::unordered_map<const b2Body*, b2Body*> twin;
        int fixtures = 0, bulletCount = 0;
        for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
            b2Body* g = *it;
            b2BodyDef d;
            d.type = g->GetType();
            d.position = g->GetPosition();
            d.angle = g->GetAngle();
            d.linearVelocity = g->GetLinearVelocity();
            d.angularVelocity = g->GetAngularVelocity();
            d.linearDamping = g->GetLinearDamping();
            d.angularDamping = g->GetAngularDamping();
            d.allowSleep = g->IsSleepingAllowed();
            d.awake = g->IsAwake();
            d.fixedRotation = g->IsFixedRotation();
            d.bullet = bullets == Bullets::Same && g->IsBullet();
            d.enabled = g->IsEnabled();
            d.gravityScale = g->GetGravityScale();
            bulletCount += d.bullet;
            b2Body* m = mirror_->CreateBody(&d);
            fixtures += copyFixtures(*g, *m);
            twin[g] = m;
            pairs_.push_back({g, m, fixtureSignature(*g)});
        }
        std::reverse(pairs_.begin(), pairs_.end());   // the game's list order, for the copying

        std::vector<b2Joint*> joints;
        for (b2Joint* j = game.GetJointList(); j; j = j->GetNext()) joints.push_back(j);
        int skipped = 0;
        for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
            b2Joint* bare = copyJoint(**it, twin);
            if (bare) joints_.push_back({*it, bare});
            else ++skipped;
        }
        if (figures) {
            figures->bodies = int(bodies.size());
            figures->fixtures = fixtures;
            figures->joints = int(joints_.size());
            figures->bullets = bulletCount;
            figures->skippedJoints = skipped;
        }
    }

    // The game body's fixtures on its twin, in the same list order, then its mass.
    int copyFixtures(b2Body& g, b2Body& m) {
        while (b2Fixture* f = m.GetFixtureList()) m.DestroyFixture(f);
        std::vector<b2Fixture*> list;
        for (b2Fixture* f = g.GetFixtureList(); f; f = f->GetNext()) list.push_back(f);
        for (auto f = list.rbegin(); f != list.rend(); ++f) {
            b2FixtureDef fd;
            fd.shape = (*f)->GetShape();
            fd.density = (*f)->GetDensity();
            fd.friction = (*f)->GetFriction();
            fd.restitution = (*f)->GetRestitution();
            fd.restitutionThreshold = (*f)->GetRestitutionThreshold();
            fd.isSensor = (*f)->IsSensor();
            // The game's filter decides by layers alone (a fixture of no collider meets all).
            fd.filter.categoryBits = 0xFFFF;
            fd.filter.maskBits = 0xFFFF;
            fd.filter.groupIndex = 0;
            if (eng::Collider* c = eng::colliderOf(*f)) {
                const size_t layer = size_t(c->gameObject()->layer());
                fd.filter.categoryBits = category_[layer];
                // An effector's trigger sees every layer (it filters with its own mask).
                fd.filter.maskBits = fd.isSensor && c->usedByEffector() ? 0xFFFF : mask_[layer];
            }
            m.CreateFixture(&fd);
        }
        copyMass(g, m);
        return int(list.size());
    }

    static void copyMass(b2Body& g, b2Body& m) {
        if (g.GetType() != b2_dynamicBody) return;
        b2MassData a, b;
        g.GetMassData(&a);
        m.GetMassData(&b);
        if (std::memcmp(&a, &b, sizeof a) != 0) m.SetMassData(&a);
    }

    b2Joint* copyJoint(b2Joint& j, const std::unordered_map<const b2Body*, b2Body*>& twin) {
        b2Body* a = twin.at(j.GetBodyA());
        b2Body* b = twin.at(j.GetBodyB());
        switch (j.GetType()) {
        case e_revoluteJoint: {
            auto& r = static_cast<b2RevoluteJoint&>(j);
            b2RevoluteJointDef d;
            d.bodyA = a, d.bodyB = b, d.collideConnected = r.GetCollideConnected();
            d.localAnchorA = r.GetLocalAnchorA(), d.localAnchorB = r.GetLocalAnchorB();
            d.referenceAngle = r.GetReferenceAngle();
            d.enableLimit = r.IsLimitEnabled(), d.lowerAngle = r.GetLowerLimit(), d.upperAngle = r.GetUpperLimit();
            d.enableMotor = r.IsMotorEnabled(), d.motorSpeed = r.GetMotorSpeed();
            d.maxMotorTorque = r.GetMaxMotorTorque();
            return mirror_->CreateJoint(&d);
        }
        case e_distanceJoint: {
            auto& r = static_cast<b2DistanceJoint&>(j);
            b2DistanceJointDef d;
            d.bodyA = a, d.bodyB = b, d.collideConnected = r.GetCollideConnected();
            d.localAnchorA = r.GetLocalAnchorA(), d.localAnchorB = r.GetLocalAnchorB();
            d.length = r.GetLength(), d.minLength = r.GetMinLength(), d.maxLength = r.GetMaxLength();
            d.stiffness = r.GetStiffness(), d.damping = r.GetDamping();
            return mirror_->CreateJoint(&d);
        }
        case e_weldJoint: {
            auto& r = static_cast<b2WeldJoint&>(j);
            b2WeldJointDef d;
            d.bodyA = a, d.bodyB = b, d.collideConnected = r.GetCollideConnected();
            d.localAnchorA = r.GetLocalAnchorA(), d.localAnchorB = r.GetLocalAnchorB();
            d.referenceAngle = r.GetReferenceAngle();
            d.stiffness = r.GetStiffness(), d.damping = r.GetDamping();
            return mirror_->CreateJoint(&d);
        }
        case e_wheelJoint: {
            auto& r = static_cast<b2WheelJoint&>(j);
            b2WheelJointDef d;
            d.bodyA = a, d.bodyB = b, d.collideConnected = r.GetCollideConnected();
            d.localAnchorA = r.GetLocalAnchorA(), d.localAnchorB = r.GetLocalAnchorB();
            d.localAxisA = r.GetLocalAxisA();
            d.enableLimit = r.IsLimitEnabled(), d.lowerTranslation = r.GetLowerLimit();
            d.upperTranslation = r.GetUpperLimit();
            d.enableMotor = r.IsMotorEnabled(), d.motorSpeed = r.GetMotorSpeed();
            d.maxMotorTorque = r.GetMaxMotorTorque();
            d.stiffness = r.GetStiffness(), d.damping = r.GetDamping();
            return mirror_->CreateJoint(&d);
        }
        default:
            return nullptr;
        }
    }

    // The game's state as its solver is about to see it; the mirror's own result of the step
    // before is overwritten. Joints first: a changed motor wakes its bodies.
    [[gnu::noinline]] void mirrorState() {
        for (JointPair& p : joints_) mirrorJoint(*p.game, *p.bare);
        for (auto& [g, m, fixtures] : pairs_) {
            if (g->IsEnabled() != m->IsEnabled()) m->SetEnabled(g->IsEnabled());
            const uint64_t now = fixtureSignature(*g);
            if (now != fixtures) {
                fixtures = now;
                copyFixtures(*g, *m);
                ++refixtures;
            }
            copyMass(*g, *m);
            if (!g->IsEnabled()) continue;
            const b2Transform& gx = g->GetTransform();
            const b2Transform& mx = m->GetTransform();
            if (std::memcmp(&gx, &mx, sizeof gx) != 0) {
                // The mirror's own step ends a hair from the game's (its contacts are solved in
                // another order): the pose is taken as is, the broad phase's margins cover the
                // difference. A body the game moved by hand is moved the same way.
                if (b2DistanceSquared(gx.p, mx.p) < kSmallMove * kSmallMove) {
                    m->*member(BodyXf{}) = gx;
                    m->*member(BodySweep{}) = g->*member(BodySweep{});
                } else {
                    m->SetTransform(gx.p, g->GetAngle());
                }
            }
            m->SetLinearVelocity(g->GetLinearVelocity());
            m->SetAngularVelocity(g->GetAngularVelocity());
            m->SetAwake(g->IsAwake());
            m->*member(BodyForce{}) = g->*member(BodyForce{});
            m->*member(BodyTorque{}) = g->*member(BodyTorque{});
            m->*member(BodySleep{}) = g->*member(BodySleep{});
        }
    }

    static void mirrorJoint(b2Joint& g, b2Joint& m) {
        switch (g.GetType()) {
        case e_revoluteJoint: {
            auto& a = static_cast<b2RevoluteJoint&>(g);
            auto& b = static_cast<b2RevoluteJoint&>(m);
            b.EnableMotor(a.IsMotorEnabled());
            b.SetMotorSpeed(a.GetMotorSpeed());
            b.SetMaxMotorTorque(a.GetMaxMotorTorque());
            b.EnableLimit(a.IsLimitEnabled());
            b.SetLimits(a.GetLowerLimit(), a.GetUpperLimit());
            break;
        }
        case e_distanceJoint: {
            auto& a = static_cast<b2DistanceJoint&>(g);
            auto& b = static_cast<b2DistanceJoint&>(m);
            b.SetLength(a.GetLength());
            b.SetMinLength(a.GetMinLength());
            b.SetMaxLength(a.GetMaxLength());
            b.SetStiffness(a.GetStiffness());
            b.SetDamping(a.GetDamping());
            break;
        }
        case e_weldJoint: {
            auto& a = static_cast<b2WeldJoint&>(g);
            auto& b = static_cast<b2WeldJoint&>(m);
            b.SetStiffness(a.GetStiffness());
            b.SetDamping(a.GetDamping());
            break;
        }
        case e_wheelJoint: {
            auto& a = static_cast<b2WheelJoint&>(g);
            auto& b = static_cast<b2WheelJoint&>(m);
            b.EnableMotor(a.IsMotorEnabled());
            b.SetMotorSpeed(a.GetMotorSpeed());
            b.SetMaxMotorTorque(a.GetMaxMotorTorque());
            b.EnableLimit(a.IsLimitEnabled());
            b.SetLimits(a.GetLowerLimit(), a.GetUpperLimit());
            b.SetStiffness(a.GetStiffness());
            b.SetDamping(a.GetDamping());
            break;
        }
        default:
            break;
        }
    }

    // The bare solver's step. Kept out of line so that callgrind names exactly its share.
    [[gnu::noinline]] static void bareStep(b2World& w, float dt, int velocityIterations, int positionIterations) {
        __real__ZN7b2World4StepEfii(&w, dt, velocityIterations, positionIterations);   // past the game's clock
    }

    bool busy_ = false;
    std::unique_ptr<b2World> mirror_;
    b2World* source_ = nullptr;
    uint64_t signature_ = 0;
    struct BodyPair {
        b2Body* game;
        b2Body* bare;
        uint64_t fixtures;
    };
    std::vector<BodyPair> pairs_;
    std::vector<JointPair> joints_;
    std::array<uint16_t, 32> category_{};
    std::array<uint16_t, 32> mask_{};
};

Mirror* gMirror = nullptr;

// The whole replay with the mirror stepped beside it. Kept out of line for callgrind.
[[gnu::noinline]] bool replayWithMirror(FightRun& run, const Recording& replay, Mirror& mirror, MirrorFigures& out) {
    bool afterLoad = false;
    const auto start = std::chrono::steady_clock::now();
    const long long firstStep = run.runtime().clock().stepCount();
    for (const app::ReplayFrame& f : replay.frames) {
        const long long before = run.runtime().clock().stepCount();
        const int loads = run.runtime().scenes().loadCount();
        const double bareBefore = mirror.bareSeconds, mirrorBefore = mirror.mirrorSeconds;
        const auto t0 = std::chrono::steady_clock::now();
        if (!run.play(f)) return false;
        const double bare = mirror.bareSeconds - bareBefore;
        const double game = secondsSince(t0) - (mirror.mirrorSeconds - mirrorBefore);
        const long long steps = run.runtime().clock().stepCount() - before;
        const bool loaded = run.runtime().scenes().loadCount() != loads;
        if (steps > 0 && !loaded && !afterLoad) {
            out.fightGameSeconds += game;
            out.fightBareSeconds += bare;
            out.fightSteps += steps;
        }
        afterLoad = loaded;
    }
    out.bareSeconds = mirror.bareSeconds;
    out.gameSeconds = secondsSince(start) - mirror.mirrorSeconds;
    out.steps = run.runtime().clock().stepCount() - firstStep;
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace benchtools

int main(int argc, char** argv) {
    using namespace benchtools;
    std::string replayPath;
    uint64_t seed = 2024;
    int frames = 4500, runs = 5;
    Mirror mirror;
    for (int i = 1; i < argc; ++i) {
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (!std::strcmp(argv[i], "--replay")) replayPath = next();
        else if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(next(), nullptr, 10);
        else if (!std::strcmp(argv[i], "--frames")) frames = std::atoi(next());
        else if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(next()));
        else if (!std::strcmp(argv[i], "--no-ccd")) mirror.ccd = false;
        else if (!std::strcmp(argv[i], "--bullets")) {
            const std::string v = next();
            if (v != "same" && v != "none") {
                std::fprintf(stderr, "--bullets takes same or none, not '%s'\n", v.c_str());
                return 2;
            }
            mirror.bullets = v == "none" ? Bullets::None : Bullets::Same;
        } else {
            std::fprintf(stderr, "usage: fight_bare [--replay FILE] [--seed S] [--frames N] [--runs R] "
                                 "[--bullets same|none] [--no-ccd]\n");
            return 2;
        }
    }
    eng::Log::setLevel(eng::LogLevel::Warn);
    Recording replay;
    if (!loadOrRecord(replayPath, seed, frames, replay)) return 1;

    gMirror = &mirror;
    SolverClock::beforeStep = [](b2World* w, float dt, int vi, int pi) {
        if (gMirror) gMirror->beforeStep(w, dt, vi, pi);
    };
    std::vector<double> whole, fight, gameRate, fightRate;
    MirrorFigures last;
    for (int r = 0; r < runs; ++r) {
        MirrorFigures f;
        mirror.figures = &f;
        mirror.bareSeconds = mirror.mirrorSeconds = 0;
        mirror.rebuilds = mirror.refixtures = mirror.gameContacts = mirror.bareContacts = 0;
        {
            FightRun run(replay);
            mirror.runtime = &run.runtime();
            if (!replayWithMirror(run, replay, mirror, f) || run.stateHash() != replay.finalHash) {
                std::fprintf(stderr, "run %d left the recording: the game differs from the one that recorded it\n", r);
                return 1;
            }
        }
        mirror.reset();
        mirror.runtime = nullptr;
        f.rebuilds = mirror.rebuilds;
        f.refixtures = mirror.refixtures;
        whole.push_back(f.gameSeconds / f.bareSeconds);
        fight.push_back(f.fightGameSeconds / f.fightBareSeconds);
        gameRate.push_back(double(f.steps) / f.gameSeconds);
        fightRate.push_back(double(f.fightSteps) / f.fightBareSeconds);
        std::printf("run %d: %lld steps, game %.3f s, bare world %.3f s (game / bare %.2f; running fight %.2f)\n", r,
                    f.steps, f.gameSeconds, f.bareSeconds, whole.back(), fight.back());
        last = f;
        last.gameContacts = double(mirror.gameContacts) / double(f.steps);
        last.bareContacts = double(mirror.bareContacts) / double(f.steps);
    }
    SolverClock::beforeStep = nullptr;
    std::printf("\nbare world (last scene): %d bodies, %d fixtures, %d joints (%d not copied), %d bullets; "
                "built %lld times in the replay, "
                "a body's fixtures made again %lld times (as the game made them again)\n",
                last.bodies, last.fixtures, last.joints, last.skippedJoints, last.bullets, last.rebuilds,
                last.refixtures);
    std::printf("touching contacts a step: %.1f in the game's world (before its step), %.1f in the bare world "
                "(after its own)\n",
                last.gameContacts, last.bareContacts);
    std::printf("bullets %s, continuous collision %s\n", mirror.bullets == Bullets::Same ? "as the game's" : "none",
                mirror.ccd ? "as the game's" : "off");
    std::printf("medians of %d runs:\n", runs);
    std::printf("  game / bare world, whole replay    %.2f (%.0f game steps per second)\n", median(whole),
                median(gameRate));
    std::printf("  game / bare world, running fight   %.2f (the bare world alone %.0f steps per second)\n",
                median(fight), median(fightRate));
    return 0;
}
