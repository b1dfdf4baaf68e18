/*
 * Drives a real Engine by hand with Tick and checks when behaviours get their calls, from Awake to
 * OnDestroy, along with object lookup, scene reload, guarded callbacks, prefabs and the
 * main-thread queue. Tests of call order attach a behaviour that writes into a log vector and
 * compare that log with the sequence expected. Behaviours reach the log through a raw pointer, so
 * it is declared before the engine and is still there when the engine's teardown writes to it. The
 * pointer must also be set before the first call worth recording, so objects are often wired
 * inside a build scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Records every lifecycle call it receives, tagged with its own label.
struct Recorder : Behaviour {
  std::vector<std::string>* log = nullptr;
  std::string label;
  // Without a log nothing is recorded, so tests that need a Recorder only as some component can
  // leave it unwired.
  void Note(const char* what) {
    if (log) log->push_back(label + ":" + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// The scope stays open until the function returns, which holds back Awake until log and label are
// set. Otherwise Awake could run inside AddComponent with log still null, and its entry would be
// lost. The log must outlive the recorder.
Recorder& AddRecorder(SceneObject& o, std::vector<std::string>& log, std::string label) {
  Engine::BuildScope scope(o.engine());
  auto& r = o.AddComponent<Recorder>();
  r.log = &log;
  r.label = std::move(label);
  return r;
}

TEST(Lifecycle, CreationEnablingStartThenTicksInFrameOrder) {
  std::vector<std::string> log;
  Engine engine;
  AddRecorder(engine.CreateObject("a"), log, "a");
  // Both calls arrive when AddRecorder's scope closes, before any frame has run. Start waits for
  // the first Tick.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  engine.Tick(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update",
                                           "a:LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectsWaitForActivation) {
  std::vector<std::string> log;
  Engine engine;
  auto& parent = engine.CreateObject("parent");
  auto& child = engine.CreateObject("child", &parent.transform);
  // The parent goes inactive before the recorder is added, so the recorder has never been active
  // and even its Awake is held back.
  parent.SetActive(false);
  AddRecorder(child, log, "c");
  engine.Tick(0.02);
  EXPECT_TRUE(log.empty()) << "an object under an inactive parent gets no calls";
  EXPECT_FALSE(child.ActiveInHierarchy());

  // Activation delivers Awake and OnEnable within the call itself. Start still waits for the next
  // Tick, which makes it the third entry, log[2].
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  engine.Tick(0.02);
  EXPECT_EQ(log[2], "c:Start");

  log.clear();
  parent.SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
  engine.Tick(0.02);
  EXPECT_EQ(log.size(), 1u) << "no ticks while inactive";
  parent.SetActive(true);
  engine.Tick(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnEnable", "c:FixedUpdate", "c:Update", "c:LateUpdate"}))
      << "Awake and Start run once only";
}

TEST(Lifecycle, DisabledBehaviourIsAwakeButNotStarted) {
  std::vector<std::string> log;
  Engine engine;
  auto& o = engine.CreateObject("o");
  Recorder* r = nullptr;
  {
    Engine::BuildScope scope(engine);
    r = &o.AddComponent<Recorder>();
    r->log = &log;
    r->label = "r";
    // Disabling inside the scope means the behaviour is already disabled when Awake runs. Awake
    // depends on the object being active, OnEnable and Start on the behaviour being enabled as
    // well.
    r->SetEnabled(false);
  }
  engine.Tick(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"r:Awake"}));
  r->SetEnabled(true);
  engine.Tick(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:FixedUpdate", "r:Update",
                                           "r:LateUpdate"}));
}

TEST(Lifecycle, BuildScopeDefersAwakeUntilFieldsAreWired) {
  Engine engine;
  struct NeedsField : Behaviour {
    int* target = nullptr;
    bool sawTarget = false;
    // Samples the pointer at the moment of Awake. Checking target after the scope would prove
    // nothing, since it is set by then in either case.
    void Awake() override { sawTarget = target != nullptr; }
  };
  int value = 0;
  NeedsField* b = nullptr;
  {
    Engine::BuildScope scope(engine);
    b = &engine.CreateObject("o").AddComponent<NeedsField>();
    b->target = &value;
  }
  EXPECT_TRUE(b->sawTarget);
}

TEST(Lifecycle, DestroyIsDeferredToFrameEndAndSafeDuringTicks) {
  std::vector<std::string> log;
  Engine engine;
  // Destroys other objects and then its own while the engine is in the middle of its Update pass.
  struct Killer : Behaviour {
    std::vector<SceneObject*> victims;
    void Update() override {
      for (auto* v : victims) engine().Destroy(*v);
      engine().Destroy(gameObject);
    }
  };
  auto& a = engine.CreateObject("a");
  auto& b = engine.CreateObject("b");
  auto& bChild = engine.CreateObject("bChild", &b.transform);
  // The Killer is added before b's recorder and so updates first. The b:LateUpdate entry checked
  // below therefore comes after the call to Destroy.
  auto& killer = a.AddComponent<Killer>();
  killer.victims = {&b};
  AddRecorder(b, log, "b");
  AddRecorder(bChild, log, "bc");
  // After the Tick the plain references b and bChild no longer refer to live objects, so only
  // these weak references may be asked.
  WeakRef<SceneObject> bRef(&b), childRef(&bChild);
  engine.Tick(0.02);
  // b was destroyed during a's Update, but still gets this frame's ticks; then it goes.
  EXPECT_NE(std::find(log.begin(), log.end(), "b:LateUpdate"), log.end());
  // The subtree is taken down in two passes, parent before child in each: first OnDisable for b
  // and bc, then OnDestroy for both. No object sees OnDestroy while another in the subtree is
  // still enabled.
  EXPECT_EQ(log[log.size() - 4], "b:OnDisable");
  EXPECT_EQ(log[log.size() - 3], "bc:OnDisable");
  EXPECT_EQ(log[log.size() - 2], "b:OnDestroy");
  EXPECT_EQ(log.back(), "bc:OnDestroy");
  EXPECT_FALSE(bRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(engine.Find("a"), nullptr);
  engine.Tick(0.02);
}

TEST(Lifecycle, ObjectsCreatedDuringTicksStartNextPass) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still records
  Engine engine;
  struct Spawner : Behaviour {
    std::vector<std::string>* log = nullptr;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      // There is no build scope here, so log is set only after AddComponent returns. The test
      // therefore checks just Start and the ticks, which come later.
      auto& r = engine().CreateObject("spawned").AddComponent<Recorder>();
      r.log = log;
      r.label = "s";
    }
  };
  engine.CreateObject("spawner").AddComponent<Spawner>().log = &log;
  engine.Tick(0.02);
  EXPECT_TRUE(std::find(log.begin(), log.end(), "s:Update") == log.end()) << "no tick before Start";
  engine.Tick(0.02);
  ASSERT_FALSE(log.empty());
  // Start must stand directly before the first FixedUpdate. If neither was logged, both searches
  // give the log's size n, and n + 1 against n still fails.
  EXPECT_EQ(std::find(log.begin(), log.end(), "s:Start") - log.begin() + 1,
            std::find(log.begin(), log.end(), "s:FixedUpdate") - log.begin());
}

TEST(Lifecycle, FrameTicksKeepWakeOrderThroughQuietDisabledAndDestroyedBehaviours) {
  std::vector<std::string> log;
  Engine engine;
  struct Quiet : Behaviour {};  // overrides no tick, so it drops out after its first frame
  struct Ticker : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string label;
    void Update() override { log->push_back(label); }
  };
  // Puts a Quiet object after each Ticker, so behaviours that stop being ticked sit between those
  // that go on, and dropping them must not disturb the order.
  auto add = [&](const char* label) -> Ticker& {
    auto& t = engine.CreateObject(label).AddComponent<Ticker>();
    t.log = &log;
    t.label = label;
    engine.CreateObject("quiet").AddComponent<Quiet>();
    return t;
  };
  add("a");
  Ticker& b = add("b");
  Ticker& c = add("c");
  add("d");
  // Returns the labels of one frame only. Ticker logs nothing but Update, so the number of fixed
  // steps in the frame does not matter.
  auto frame = [&] {
    log.clear();
    engine.Tick(1.0 / 60.0);
    return log;
  };
  using Labels = std::vector<std::string>;
  EXPECT_EQ(frame(), (Labels{"a", "b", "c", "d"}));
  b.SetEnabled(false);
  EXPECT_EQ(frame(), (Labels{"a", "c", "d"}));
  engine.Destroy(c.gameObject);
  EXPECT_EQ(frame(), (Labels{"a", "c", "d"})) << "destroyed at the end of the frame";
  add("e");
  b.SetEnabled(true);
  EXPECT_EQ(frame(), (Labels{"a", "b", "d", "e"})) << "re-enabled in its old place, the new one last";
  EXPECT_EQ(frame(), (Labels{"a", "b", "d", "e"}));
}

// Two buttons share a name under different parents, so only the path tells them apart. With
// GameFail inactive, its button is found only when the extra argument asks for inactive objects
// too.
TEST(Lifecycle, FindByNamePathTypeAndTag) {
  Engine engine;
  auto& win = engine.CreateObject("GameComplete");
  auto& lose = engine.CreateObject("GameFail");
  auto& a = engine.CreateObject("noThanksBtn", &win.transform);
  auto& b = engine.CreateObject("noThanksBtn", &lose.transform);
  b.SetTag("Player");
  b.AddComponent<Recorder>();
  EXPECT_EQ(engine.Find("GameComplete/noThanksBtn"), &a);
  EXPECT_EQ(engine.Find("GameFail/noThanksBtn"), &b);
  EXPECT_EQ(engine.Find("Other/noThanksBtn"), nullptr);
  EXPECT_EQ(engine.FindAll("noThanksBtn").size(), 2u);
  EXPECT_EQ(engine.FindWithTag("Player"), std::vector<SceneObject*>{&b});
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), b.GetComponent<Recorder>());
  lose.SetActive(false);
  EXPECT_EQ(engine.Find("GameFail/noThanksBtn"), nullptr);
  EXPECT_EQ(engine.Find("GameFail/noThanksBtn", true), &b);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(win.transform.Find("noThanksBtn"), &a.transform);
}

TEST(Lifecycle, SceneReloadKeepsSurvivorsAndRebuildsTheRest) {
  int builds = 0;
  std::vector<std::string> log;
  Engine engine;
  engine.scenes.RegisterBuilder("GamePlay", [&](Engine& e) {
    ++builds;
    // The build number goes into the label, so the log tells the first level (level1) from its
    // replacement after the reload (level2).
    AddRecorder(e.CreateObject("level"), log, "level" + std::to_string(builds));
  });
  auto& keeper = engine.CreateObject("DataManager");
  engine.DontDestroyOnLoad(keeper);
  AddRecorder(keeper, log, "keeper");
  engine.LoadSceneImmediate("GamePlay");
  engine.Tick(0.02);
  SceneObject* firstLevel = engine.Find("level");
  ASSERT_NE(firstLevel, nullptr);

  log.clear();
  // This only notes the scene as pending. The next Tick destroys level1 and runs the builder
  // again, which raises builds from 1 to 2.
  engine.scenes.LoadScene("GamePlay");
  EXPECT_EQ(engine.scenes.PendingLoad(), "GamePlay");
  engine.Tick(0.02);
  EXPECT_EQ(builds, 2);
  EXPECT_NE(std::find(log.begin(), log.end(), "level1:OnDestroy"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "level2:Awake"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "keeper:OnDestroy"), log.end());
  // The same address shows that the object itself survived, not that a new one took its name.
  EXPECT_EQ(engine.Find("DataManager"), &keeper);
  EXPECT_EQ(engine.scenes.ActiveSceneName(), "GamePlay");
}

TEST(Lifecycle, WeakCallbackAfterOwnerDiedIsSkipped) {
  Engine engine;
  auto& o = engine.CreateObject("screen");
  auto& r = o.AddComponent<Recorder>();
  int calls = 0;
  // The wrapper runs the callback only while r exists. The first call counts to 1; after the Tick
  // that completes the destruction, the second leaves it there.
  auto reward = r.Guarded([&calls] { ++calls; });
  reward();
  engine.Destroy(o);
  engine.Tick(0.02);
  reward();
  EXPECT_EQ(calls, 1);
}

TEST(Lifecycle, PrefabCopiesArePlacedBeforeTheyWake) {
  Engine engine;
  struct Where : Behaviour {
    Vec3 atAwake{0.f};
    // Keeps the position seen during Awake, which would differ from the one requested if the copy
    // were placed only afterwards.
    void Awake() override { atAwake = transform.Position(); }
  };
  Prefab bomb("Bomb", [](Engine& e) -> SceneObject& {
    auto& root = e.CreateObject("Bomb");
    root.AddComponent<Where>();
    e.CreateObject("Fuse", &root.transform);
    return root;
  });
  SceneObject* copy = engine.Instantiate(bomb, {1.f, 2.f, 3.f}, math::Euler({0.f, 90.f, 0.f}));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Where>()->atAwake, Vec3(1.f, 2.f, 3.f));
  EXPECT_NEAR(copy->transform.EulerAngles().y, 90.f, 1e-3f);
  // An empty prefab has nothing to build and yields null, so callers must check the result.
  EXPECT_EQ(engine.Instantiate(Prefab{}), nullptr);
}

TEST(Lifecycle, MainThreadQueueRunsPostedWorkAtFrameStart) {
  Engine engine;
  std::vector<int> order;
  std::thread worker([&] { engine.mainThread.Post([&] { order.push_back(1); }); });
  // Joining first makes sure the work has been posted, so the empty list proves that Post only
  // queues it and Tick runs it.
  worker.join();
  EXPECT_TRUE(order.empty());
  engine.Tick(0.02);
  EXPECT_EQ(order, std::vector<int>{1});
}

}  // namespace
}  // namespace engine
