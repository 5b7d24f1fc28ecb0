// The broad phase (BroadPhase: the kept sweep list, the sorted centres and the sweep axis), checked step by step against a test of
// every pair: colliders move (on a grid, so boxes tie and touch), come and go (the first and last in
// sweep order among them), gain and lose their shapes, and spread out along another axis now and
// then. Each step must find the pairs every-pair testing finds, send the enters of the pairs that
// began in sweep order (along the axis, then by the collider's place in the system's list), and
// sweep along the axis the choosing rule picks from the boxes as they stand.
//
// Sections: the contact recorder; scenarios; the world that moves colliders and checks each step
// against every pair (SweepWorld); the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/Harness.h"

using platform::GameObject;
using platform::Vector3;

namespace {

using CallLog = std::vector<std::pair<int, int>>;  // (the collider that hears, the other)

// Writes each contact its collider hears of into one log shared by the whole scene, so the order
// across contacts shows.
class OrderRecorder : public platform::ComponentOf<OrderRecorder> {
public:
    CallLog* log = nullptr;
    int id = -1;
    std::map<const platform::Collider*, int>* ids = nullptr;
    void OnTriggerEnter(platform::Collider& other) override { log->push_back({id, ids->at(&other)}); }
};

struct Scenario {
    const char* name;
    uint32_t seed;
    int count;
    int steps;
    int churn;      // in a hundred: chance per step that colliders come or go
    bool rigs;      // some colliders hang under a shared body
    bool meshes;    // some colliders are mesh colliders that gain and lose their shapes
    int triggerEvery = 3;
    bool longBoxes = false;  // some boxes are several times longer than the others
};

class SweepWorld {
public:
    SweepWorld(const Scenario& s) : scenario_(s), random_(s.seed) {
        GameObject& rig = GameObject::Create("rig");
        rig.AddComponent<platform::Rigidbody>().isKinematic = true;
        rig_ = &rig;
        for (int i = 0; i < s.count; ++i) Make(i);
    }

    void Make(int i) {
        GameObject& g = GameObject::Create("c" + std::to_string(i));
        const bool mesh = scenario_.meshes && i % 4 == 1;
        if (scenario_.rigs && i % 6 == 5) g.transform().SetParent(&rig_->transform());
        platform::Collider* c = nullptr;
        if (mesh) {
            auto& m = g.AddComponent<platform::MeshCollider>();
            m.size = Vector3(1, 1, 1);
            c = &m;
        } else {
            auto& b = g.AddComponent<platform::BoxCollider>();
            b.isTrigger = i % scenario_.triggerEvery == 0;
            if (scenario_.longBoxes && i % 7 == 3) b.size = Vector3(float(1 + 3 * (i % 3)), 1, float(1 + 2 * (i % 2)));
            c = &b;
        }
        if (i % 4 == 2) {
            auto& rb = g.AddComponent<platform::Rigidbody>();
            rb.isKinematic = true;
            rb.useGravity = false;
        }
        auto& rec = g.AddComponent<OrderRecorder>();
        rec.log = &log_;
        rec.id = i;
        rec.ids = &ids_;
        if (objects_.size() <= size_t(i)) {
            objects_.resize(size_t(i) + 1);
            colliders_.resize(size_t(i) + 1);
            generation_.resize(size_t(i) + 1);
        }
        objects_[size_t(i)] = &g;
        colliders_[size_t(i)] = c;
        ids_[c] = i;
        ++generation_[size_t(i)];
        listed_.push_back(i);  // registered on being added to an active object
        Place(i);
    }

    // The system's list: appended to when a collider is switched on, swap-removed when it goes.
    void Unlist(int i) {
        auto it = std::find(listed_.begin(), listed_.end(), i);
        ASSERT_NE(it, listed_.end());
        *it = listed_.back();
        listed_.pop_back();
    }

    void Place(int i) {
        std::uniform_int_distribution<int> grid(-8, 8);
        Vector3 p(0.5f * float(grid(random_)), 0.5f * float(grid(random_)), 0.5f * float(grid(random_)));
        p[spreadAxis_] *= stretch_;
        Transform(i).position(p);
    }
    platform::Transform& Transform(int i) { return objects_[size_t(i)]->transform(); }
    bool On(int i) const { return colliders_[size_t(i)] && colliders_[size_t(i)]->enabled(); }
    bool Shaped(int i) const { return On(i) && colliders_[size_t(i)]->HasShape(); }

    void Switch(int i) {
        platform::Collider* c = colliders_[size_t(i)];
        if (c->enabled()) {
            c->enabled(false);
            Unlist(i);
        } else {
            c->enabled(true);
            listed_.push_back(i);
            ++generation_[size_t(i)];
        }
    }

    // The first or last shaped collider in sweep order, or -1.
    int EndOfSweep(bool last) {
        int best = -1;
        for (int i : listed_) {
            if (!Shaped(i)) continue;
            if (best < 0 || (last ? Before(best, i) : Before(i, best))) best = i;
        }
        return best;
    }
    size_t ListPlace(int i) const { return size_t(std::find(listed_.begin(), listed_.end(), i) - listed_.begin()); }
    bool Before(int a, int b) const {
        const float ma = colliders_[size_t(a)]->bounds().min()[axis_];
        const float mb = colliders_[size_t(b)]->bounds().min()[axis_];
        return ma < mb || (ma == mb && ListPlace(a) < ListPlace(b));
    }

    void Change(int step) {
        std::uniform_int_distribution<int> pick(0, scenario_.count - 1);
        std::uniform_int_distribution<int> percent(0, 99);
        if (step % 25 == 24) {
            // Everything spreads far along another axis: the sweep axis follows.
            spreadAxis_ = (spreadAxis_ + 1 + percent(random_) % 2) % 3;
            stretch_ = percent(random_) < 50 ? 12.0f : 1.0f;
            for (int i = 0; i < scenario_.count; ++i) Place(i);
        } else {
            const int moves = percent(random_) % 6;
            for (int k = 0; k < moves; ++k) Place(pick(random_));
        }
        if (percent(random_) < scenario_.churn) {
            const int what = percent(random_) % 5;
            if (what == 0 || what == 1) {
                // The first or the last in sweep order goes, and with it maybe a neighbour in the list.
                const int end = EndOfSweep(what == 1);
                if (end >= 0) Switch(end);
            } else if (what == 2) {
                // Many at once: a batch goes or comes back.
                for (int k = 0; k < scenario_.count / 3; ++k) Switch(pick(random_));
            } else if (what == 3) {
                const int i = pick(random_);
                if (On(i)) Unlist(i);
                platform::DestroyImmediate(*objects_[size_t(i)]);
                ids_.erase(colliders_[size_t(i)]);
                objects_[size_t(i)] = nullptr;
                colliders_[size_t(i)] = nullptr;
                Make(i);
            } else {
                Switch(pick(random_));
            }
        }
        if (scenario_.meshes && percent(random_) < 30) {
            const int i = (pick(random_) / 4) * 4 + 1;
            if (i < scenario_.count) {
                auto* m = static_cast<platform::MeshCollider*>(colliders_[size_t(i)]);
                if (m->size->has_value()) {
                    m->size = std::nullopt;
                } else {
                    m->size = Vector3(1, 1, 1);
                }
            }
        }
    }

    const platform::Rigidbody* BodyOf(int i) const { return colliders_[size_t(i)]->attachedRigidbody(); }
    bool Reports(int a, int b) const {
        const platform::Collider& ca = *colliders_[size_t(a)];
        const platform::Collider& cb = *colliders_[size_t(b)];
        if (!ca.isTrigger && !cb.isTrigger) return false;
        const platform::Rigidbody* ba = BodyOf(a);
        const platform::Rigidbody* bb = BodyOf(b);
        if (!ba && !bb) return false;
        if (ba && ba == bb) return false;
        return ca.bounds().Intersects(cb.bounds()) && platform::OrientedBox::Overlap(ca.worldBox(), cb.worldBox());
    }

    // The axis the rule picks: again only when the count or the centres' extent changed by half.
    int ExpectedAxis() {
        std::vector<int> shaped;
        for (int i : listed_) {
            if (Shaped(i)) shaped.push_back(i);
        }
        const size_t n = shaped.size();
        if (n < 8) {
            chosenCount_ = 0;
            return 0;
        }
        std::vector<float> centres[3];
        Vector3 meanSize(0);
        for (int i : shaped) {
            const platform::Bounds b = colliders_[size_t(i)]->bounds();
            for (int a = 0; a < 3; ++a) centres[a].push_back(b.center[a]);
            meanSize += b.extents * 2.0f;
        }
        meanSize /= float(n);
        Vector3 spread;
        for (int a = 0; a < 3; ++a) {
            std::sort(centres[a].begin(), centres[a].end());
            spread[a] = centres[a].back() - centres[a].front();
        }
        auto far = [](float now, float then) { return std::fabs(now - then) > 0.5f * std::max(then, 1.0f); };
        bool changed = chosenCount_ == 0 || far(float(n), float(chosenCount_));
        for (int a = 0; a < 3; ++a) changed = changed || far(spread[a], chosenSpread_[a]);
        if (changed) {
            float bestScore = -1;
            chosenAxis_ = 0;
            for (int a = 0; a < 3; ++a) {
                const float score = (centres[a][3 * n / 4] - centres[a][n / 4]) / (meanSize[a] + 1e-3f);
                if (score > bestScore) {
                    bestScore = score;
                    chosenAxis_ = a;
                }
            }
            chosenCount_ = n;
            chosenSpread_ = spread;
        }
        return chosenAxis_;
    }

    using PairId = std::tuple<int, int, int, int>;  // both colliders with their registrations
    PairId Id(int a, int b) const {
        if (a > b) std::swap(a, b);
        return {a, generation_[size_t(a)], b, generation_[size_t(b)]};
    }

    // Checks one step; returns false after the first failure (reported through gtest).
    bool Check(int step, platform::PhysicsSystem& physics) {
        const std::string where = std::string(scenario_.name) + ", step " + std::to_string(step);
        EXPECT_EQ(physics.colliderCount(), listed_.size()) << where;
        axis_ = ExpectedAxis();
        EXPECT_EQ(physics.lastStep().sweepAxis, axis_) << where;

        std::set<PairId> touching;
        std::vector<std::pair<int, int>> began;  // (first in sweep order, second)
        for (size_t x = 0; x < listed_.size(); ++x) {
            for (size_t y = x + 1; y < listed_.size(); ++y) {
                int a = listed_[x], b = listed_[y];
                const bool expected = Shaped(a) && Shaped(b) && Reports(a, b);
                EXPECT_EQ(physics.IsTouching(*colliders_[size_t(a)], *colliders_[size_t(b)]), expected)
                    << where << ": c" << a << " and c" << b;
                if (!expected) continue;
                touching.insert(Id(a, b));
                if (wasTouching_.contains(Id(a, b))) continue;
                if (Before(b, a)) std::swap(a, b);
                began.push_back({a, b});
            }
        }
        std::sort(began.begin(), began.end(), [this](const auto& p, const auto& q) {
            if (p.first != q.first) return Before(p.first, q.first);
            return Before(p.second, q.second);
        });
        CallLog expectedLog;
        for (auto [a, b] : began) {
            expectedLog.push_back({a, b});
            expectedLog.push_back({b, a});
        }
        EXPECT_EQ(log_, expectedLog) << where << ": the enters, in order";
        log_.clear();
        wasTouching_ = std::move(touching);
        return !::testing::Test::HasFailure();
    }

private:
    Scenario scenario_;
    std::mt19937 random_;
    GameObject* rig_ = nullptr;
    std::vector<GameObject*> objects_;
    std::vector<platform::Collider*> colliders_;
    std::vector<int> generation_;
    std::map<const platform::Collider*, int> ids_;
    std::vector<int> listed_;
    CallLog log_;
    std::set<PairId> wasTouching_;
    int spreadAxis_ = 0;
    float stretch_ = 1.0f;
    int axis_ = 0;
    size_t chosenCount_ = 0;
    Vector3 chosenSpread_{0, 0, 0};
    int chosenAxis_ = 0;
};

TEST(BroadPhase, EveryStepMatchesATestOfEveryPair) {
    const Scenario scenarios[] = {
        {"few, busy", 3, 12, 300, 60, false, false},
        {"crowded grid", 11, 40, 250, 35, true, true},
        {"quiet, shapes come and go", 29, 30, 250, 10, false, true},
        {"churn every step", 47, 24, 250, 100, true, true},
        // Few triggers among many: the pairs are found from the triggers outward.
        {"few triggers, long boxes", 5, 48, 300, 40, true, true, 12, true},
        {"one trigger, long boxes", 17, 40, 300, 25, false, true, 40, true},
    };
    for (const Scenario& s : scenarios) {
        harness::Harness h;
        SweepWorld world(s);
        auto& physics = platform::PhysicsSystem::Current();
        for (int step = 0; step < s.steps; ++step) {
            world.Change(step);
            physics.Step(0.02f);
            if (!world.Check(step, physics)) return;
        }
    }
}

TEST(BroadPhase, ACollidersNewIndexPlacesItAmongEqualExtents) {
    // The blade comes first in the system's list, then three boxes on one spot. When a box goes,
    // the last one takes its index, and with it an earlier place among the boxes that start where
    // it starts: a blade that reaches them all at once hears of them in their new order.
    struct Case {
        int gone;                   // which box goes
        std::vector<int> expected;  // the boxes the blade then hears of, in order
    };
    const Case cases[] = {{0, {2, 1}}, {1, {0, 2}}, {2, {0, 1}}};
    for (const Case& c : cases) {
        harness::Harness h;
        CallLog log;
        std::map<const platform::Collider*, int> ids;
        auto make = [&](int id, Vector3 at, bool blade) -> GameObject& {
            GameObject& g = GameObject::Create(blade ? "blade" : "box");
            g.transform().position(at);
            auto& box = g.AddComponent<platform::BoxCollider>();
            box.isTrigger = blade;
            g.AddComponent<platform::Rigidbody>().isKinematic = true;
            auto& rec = g.AddComponent<OrderRecorder>();
            rec.log = &log;
            rec.id = id;
            rec.ids = &ids;
            ids[&box] = id;
            return g;
        };
        GameObject& blade = make(-1, {-10, 0, 0}, true);
        std::vector<GameObject*> boxes;
        for (int i = 0; i < 3; ++i) boxes.push_back(&make(i, {0, 0, 0}, false));
        auto& physics = platform::PhysicsSystem::Current();
        physics.Step(0.02f);
        boxes[size_t(c.gone)]->GetComponent<platform::BoxCollider>()->enabled(false);
        physics.Step(0.02f);
        ASSERT_TRUE(log.empty());
        blade.transform().position({-0.9f, 0, 0});
        physics.Step(0.02f);
        CallLog expected;
        for (int box : c.expected) {
            expected.push_back({-1, box});
            expected.push_back({box, -1});
        }
        EXPECT_EQ(log, expected) << "box " << c.gone << " gone";
    }
}

}  // namespace
