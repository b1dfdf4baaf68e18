// What every PersistentStore promises, checked against each implementation.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace platform {
namespace {

struct MemoryBackend {
  std::unique_ptr<PersistentStore> Make() { return std::make_unique<MemoryStore>(); }
};

// Each test gets a folder of its own, so no database carries over between tests.
struct SqliteBackend {
  test_support::TempFolder dir;
  std::unique_ptr<PersistentStore> Make() { return SqliteStore::Open(dir.Path()); }
};

template <typename Backend>
class PersistentStoreContract : public ::testing::Test {
 protected:
  // Must stay above store: it is needed to make the store, and being destroyed after it, keeps the
  // folder until the store has closed.
  Backend backend;
  std::unique_ptr<PersistentStore> store = backend.Make();
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PersistentStoreContract, Backends);

TYPED_TEST(PersistentStoreContract, MissingKeyReadsFallback) {
  // The fixture is a template, so its members are found only through this->.
  EXPECT_EQ(this->store->GetInt("never.written"), 0);
  EXPECT_EQ(this->store->GetInt("never.written", 42), 42);
  EXPECT_FALSE(this->store->HasKey("never.written"));
}

TYPED_TEST(PersistentStoreContract, StoredValueWinsOverFallbackEvenWhenZero) {
  this->store->SetInt("coins", 0);
  EXPECT_TRUE(this->store->HasKey("coins"));
  // Zero is also what GetInt gives for a missing key by default; the fallback 7 tells the two
  // apart.
  EXPECT_EQ(this->store->GetInt("coins", 7), 0);
}

TYPED_TEST(PersistentStoreContract, RoundTripsExtremeValues) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"zero", 0}, {"minus.one", -1}, {"max", INT_MAX}, {"min", INT_MIN}, {"level", 17}};
  // Writes everything before reading, so keys that overwrite each other show up. No case stores
  // 99, so reading 99 means a lost key.
  for (const auto& [key, value] : cases) this->store->SetInt(key, value);
  for (const auto& [key, value] : cases) EXPECT_EQ(this->store->GetInt(key, 99), value) << key;
}

TYPED_TEST(PersistentStoreContract, OverwriteKeepsLatest) {
  this->store->SetInt("best", 10);
  this->store->SetInt("best", 25);
  this->store->SetInt("best", 3);
  EXPECT_EQ(this->store->GetInt("best"), 3);
}

TYPED_TEST(PersistentStoreContract, DeleteForgetsOnlyThatKey) {
  this->store->SetInt("a", 1);
  this->store->SetInt("b", 2);
  this->store->DeleteKey("a");
  // Deleting a key never written must do nothing, and "b" must survive it.
  this->store->DeleteKey("not.there");
  EXPECT_FALSE(this->store->HasKey("a"));
  EXPECT_EQ(this->store->GetInt("a", -5), -5);
  EXPECT_EQ(this->store->GetInt("b"), 2);
}

TYPED_TEST(PersistentStoreContract, KeysAreDistinctByExactBytes) {
  this->store->SetInt("key", 1);
  this->store->SetInt("Key", 2);
  this->store->SetInt("key ", 3);
  // The explicit length 5 keeps the zero byte and the x. Without it the string would end at "key"
  // and this write would replace the 1 stored above with 4.
  this->store->SetInt(std::string("key\0x", 5), 4);
  EXPECT_EQ(this->store->GetInt("key"), 1);
  EXPECT_EQ(this->store->GetInt("Key"), 2);
  EXPECT_EQ(this->store->GetInt("key "), 3);
  EXPECT_EQ(this->store->GetInt(std::string("key\0x", 5)), 4);
}

}  // namespace
}  // namespace platform
