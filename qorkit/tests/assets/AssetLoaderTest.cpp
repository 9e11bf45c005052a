/*
 * Drives AssetLoader with fake loads whose end the test decides. Loads gives the loader a load
 * function for an extension; each call makes an Item, keeps the loader's two callbacks in it and
 * returns it. Calling finish or fail on the item then reports back into the loader, which walks
 * its records again and may start more loads. The callbacks set on the loader collect progress,
 * errors and completion for comparison. The last test checks which paths the glob rules admit and
 * how a loader is built from a table of bytes.
 */
#include "nme/utils/ByteArray.h"
#include "qor/AssetLoader.h"

#include <gtest/gtest.h>

using namespace qorkit;
using qor::AssetLoader;

namespace {

class Item : public RefCounted, public assets::IAsset {
public:
    bool get_loaded() const override { return loaded; }
    bool get_error() const override { return error; }
    bool loaded = false, error = false;
    AssetLoader::OnLoaded onLoaded;
    AssetLoader::OnError onError;

    void finish() {
        // The flag is set first, so code that asks get_loaded during the callback already sees
        // true.
        loaded = true;
        onLoaded(Ref<RefCounted>(this));
    }
    void fail() {
        error = true;
        // Calling an empty std::function throws std::bad_function_call, hence the check.
        if (onError) onError();
    }
};

// Loads that finish later (or at once when `immediate`), kept so the test can finish them.
struct Loads {
    std::vector<Ref<Item>> items;
    bool immediate = false;
    bool failAtOnce = false;
    AssetLoader::LoadFunc func() {
        // The function captures this, so the Loads object must stay in place and outlive any
        // loader that may still call it.
        return [this](const std::string&, const AssetLoader::Bytes&, AssetLoader::OnLoaded done, AssetLoader::OnError err) {
            Ref<Item> item = make<Item>();
            item->onLoaded = done;
            item->onError = err;
            // The item is listed before its callbacks can run, because finish and fail can lead
            // the loader to call this function again before this call has returned.
            items.push_back(item);
            if (immediate) item->finish();
            if (failAtOnce) item->fail();
            return Ref<RefCounted>(item);
        };
    }
};

}  // namespace

TEST(AssetLoader, LimitsLoadsInFlightAndReportsProgress) {
    Loads loads;
    Ref<AssetLoader> loader = make<AssetLoader>(AssetLoader::LoadFuncs{{"png", loads.func()}});
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(loader->add("img/" + std::to_string(i) + ".png"));
    // No load function is registered for gif, so add refuses the path and the loader keeps twelve
    // records.
    EXPECT_FALSE(loader->add("x.gif"));
    std::vector<double> progress;
    int completed = 0;
    loader->onProgress = [&](AssetLoader&, double f) { progress.push_back(f); };
    loader->onComplete = [&](AssetLoader&) { ++completed; };
    loader->start();
    // The default limit lets five of the twelve loads run; the other seven wait.
    EXPECT_EQ(loads.items.size(), 5u);
    loads.items[0]->finish();  // walks again: one slot frees, one more load starts
    EXPECT_EQ(loads.items.size(), 6u);
    EXPECT_EQ(progress, (std::vector<double>{1.0 / 12}));
    // Finishing an item can start another load and so append to items. Each pass therefore
    // finishes one unfinished item, leaves the scan and begins again from the front.
    while (completed == 0) {
        for (std::size_t i = 0; i < loads.items.size(); ++i)
            if (!loads.items[i]->loaded) {
                loads.items[i]->finish();
                break;
            }
    }
    EXPECT_EQ(loads.items.size(), 12u);
    EXPECT_TRUE(loader->get_complete());
    EXPECT_EQ(completed, 1);
}

TEST(AssetLoader, ImmediateLoadsErrorsAndCancel) {
    Loads loads;
    loads.immediate = true;
    Ref<AssetLoader> now = make<AssetLoader>(AssetLoader::LoadFuncs{{"png", loads.func()}});
    now->add("a.png");
    now->add("b.png");
    std::vector<std::string> reported;
    now->onAssetLoaded = [&](AssetLoader&, const AssetLoader::Record& r) { reported.push_back(r.path); };
    bool done = false;
    now->onComplete = [&](AssetLoader&) { done = true; };
    // Both loads finish inside their own load calls, so a single update reports both in the order
    // they were added and completes.
    now->update();
    EXPECT_EQ(reported, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(done);

    Loads later;
    Ref<AssetLoader> failing = make<AssetLoader>(AssetLoader::LoadFuncs{{"png", later.func()}});
    failing->add("a.png");
    failing->add("b.png");
    std::vector<std::string> errors;
    failing->onError = [&](AssetLoader&, const std::string& p) { errors.push_back(p); };
    failing->start();
    // With onError set, the first failure ends the loading: b.png is reported, and the later
    // failure of a.png is not.
    later.items[1]->fail();
    later.items[0]->fail();
    EXPECT_EQ(errors, (std::vector<std::string>{"b.png"}));
    EXPECT_TRUE(failing->get_error());

    Loads quiet;
    Ref<AssetLoader> tolerant = make<AssetLoader>(AssetLoader::LoadFuncs{{"png", quiet.func()}});
    tolerant->add("a.png");
    bool finished = false;
    tolerant->onComplete = [&](AssetLoader&) { finished = true; };
    tolerant->start();
    quiet.items[0]->fail();
    EXPECT_TRUE(finished);  // without onError a failed asset counts as finished

    Loads cancelled;
    Ref<AssetLoader> c = make<AssetLoader>(AssetLoader::LoadFuncs{{"png", cancelled.func()}});
    c->add("a.png");
    bool any = false;
    c->onComplete = [&](AssetLoader&) { any = true; };
    c->maxSyncLoads = 0;
    c->start();
    EXPECT_EQ(cancelled.items.size(), 1u);  // the first record is always visited
    c->cancel();
    // The load already started still calls back after cancel, and that late callback must not
    // complete the loader.
    cancelled.items[0]->finish();
    EXPECT_FALSE(any);
    EXPECT_TRUE(c->get_cancelled());

    Ref<AssetLoader> empty = make<AssetLoader>();
    bool emptyDone = false;
    empty->onComplete = [&](AssetLoader&) { emptyDone = true; };
    empty->update();
    EXPECT_TRUE(emptyDone);
}

TEST(AssetLoader, LoadThatFailsBeforeReturningIsCountedOnce) {
    Loads loads;
    loads.failAtOnce = true;
    Ref<AssetLoader> loader = make<AssetLoader>(AssetLoader::LoadFuncs{{"png", loads.func()}});
    loader->add("a.png");
    loader->add("b.png");
    std::vector<std::string> errors;
    loader->onError = [&](AssetLoader&, const std::string& p) { errors.push_back(p); };
    loader->start();
    // Pending in the walk that started it (so b.png starts too), failed in the walk after it.
    EXPECT_EQ(errors, (std::vector<std::string>{"a.png"}));
    EXPECT_EQ(loads.items.size(), 2u);
    EXPECT_TRUE(loader->get_error());

    Loads quiet;
    quiet.failAtOnce = true;
    Ref<AssetLoader> tolerant = make<AssetLoader>(AssetLoader::LoadFuncs{{"png", quiet.func()}});
    tolerant->add("a.png");
    tolerant->add("b.png");
    int completed = 0;
    tolerant->onComplete = [&](AssetLoader&) { ++completed; };
    tolerant->start();
    // Without onError both failures count as finished, and onComplete runs once although the
    // callbacks arrived while loads were still being started.
    EXPECT_EQ(quiet.items.size(), 2u);
    EXPECT_EQ(completed, 1);
}

TEST(AssetLoader, GlobRulesAndBytes) {
    const std::vector<std::string> pngs{"ui/**/*.png"}, skip{"ui/debug/**/*"}, none;
    const auto rules = AssetLoader::getRulesForGlobs(&pngs, &skip);
    // With a null include list nothing is admitted, as the last column shows. Passing no rules at
    // all, further down, admits the path instead.
    const auto excludesOnly = AssetLoader::getRulesForGlobs(nullptr, &skip);
    struct Case {
        const char* path;
        bool admitted, admittedByExcludesOnly;
    };
    const Case cases[] = {
        {"ui/a.png", true, false}, {"ui/x/y/b.png", true, false}, {"ui/debug/c.png", false, false},
        {"ui/a.jpg", false, false}, {"other/a.png", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetLoader::pathConformsToRules(c.path, &rules), c.admitted) << c.path;
        EXPECT_EQ(AssetLoader::pathConformsToRules(c.path, &excludesOnly), c.admittedByExcludesOnly) << c.path;
    }
    EXPECT_TRUE(AssetLoader::pathConformsToRules("anything", nullptr));

    std::map<std::string, AssetLoader::Bytes> bytes{{"ui/a.png", nme::utils::ByteArray::fromString("p")},
                                                    {"ui/debug/c.png", nullptr},
                                                    {"notes.txt", nme::utils::ByteArray::fromString("t")}};
    EXPECT_EQ(AssetLoader::filterValuesByPathForRules(bytes, &rules).size(), 1u);
    Loads loads;
    Ref<AssetLoader> loader = AssetLoader::fromBytes(bytes, "pack", {{"png", loads.func()}});
    // Two of the three entries become records, because notes.txt has no load function. The null
    // bytes of ui/debug/c.png do not keep it out.
    EXPECT_EQ(loader->assets.size(), 2u);
    EXPECT_EQ(loader->name.value_or(""), "pack");
    EXPECT_FALSE(loader->add("notes.txt"));  // the table is only used while building
    loader->start();
    EXPECT_EQ(loads.items.size(), 2u);
}
