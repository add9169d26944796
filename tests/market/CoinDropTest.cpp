// The coin drop: pooled falling coins in the room, where they start, how they are dressed, and when none fall.

#include "tests/market/MarketFixture.h"

#include "economy/CoinController.h"
#include "economy/EmitterController.h"

#include <cmath>
#include <optional>
#include "i18n/LocalizationManager.h"

using namespace crypta;

namespace {
// Drops coins into the room and follows them through the emitter's pool. The emitter's children
// are the pool: an active child is falling, an inactive one is free for the next drop. Coins come
// either from pressing the tap area or straight from the mining engine, and tests move time on to
// see them land and be reused. The touch position is fed in through a source shared by the whole
// program, so a test that replaces it relies on the fixture to clear it.
class CoinDropTest : public MarketFixture {
protected:
    CoinDropTest() { Load(SceneNames::home); }
    // The touch source is static and would outlive the test, so an empty one is put back for the
    // next.
    ~CoinDropTest() override { InterfaceController::SetTouchSource({}); }

    GameObject* Emitter() { return Object("Emitter"); }
    size_t Falling()
    {
        size_t count = 0;
        for(GameObject* coin : Emitter()->GetChildren())
            count += coin->ActiveSelf() ? 1 : 0;
        return count;
    }
    GameObject* LastShown() { return shown; }
    // A drop through the mining engine, as a tap or a worker makes it; remembers the coin that moved.
    GameObject* Drop(double amount, int coinId, int workerId)
    {
        // Which children were active is noted before the drop. Afterwards the moved coin is one
        // that is active now and either lies past the old end of the pool or was inactive: with
        // three children and the first free, reuse is found at 0, a new coin at 3. This relies on
        // children keeping their order.
        std::vector<GameObject*> before = Emitter()->GetChildren();
        std::vector<bool> wasActive;
        for(GameObject* coin : before)
            wasActive.push_back(coin->ActiveSelf());
        Miner().DropCoin(amount, coinId, workerId);
        // Cleared first, so a drop that shows nothing returns null and not the coin of an earlier
        // drop.
        shown = nullptr;
        std::vector<GameObject*> after = Emitter()->GetChildren();
        for(size_t i = 0; i < after.size(); ++i)
            if(after[i]->ActiveSelf() && (i >= before.size() || !wasActive[i]))
                shown = after[i];
        return shown;
    }

    GameObject* shown = nullptr;
};
}

TEST_F(CoinDropTest, ThreeTapsMakeThreeCoinsAndALaterTapReusesTheFirst)
{
    EXPECT_EQ(Emitter()->ChildCount(), 0u) << "a fresh scene has an empty pool";
    // The taps come half a second apart, so all three coins are still in their two-second fall
    // when the loop ends.
    for(int tap = 0; tap < 3; ++tap)
    {
        Press("TapArea");
        Advance(0.5);
    }
    EXPECT_EQ(Emitter()->ChildCount(), 3u);
    EXPECT_EQ(Falling(), 3u);
    GameObject* first = Emitter()->GetChild(0);
    // By now the coins are about 2.1, 1.6 and 1.1 seconds old, so just the first has landed.
    Advance(0.6);   // the first coin has fallen for 2 seconds
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Falling(), 2u);
    Press("TapArea");
    EXPECT_EQ(Emitter()->ChildCount(), 3u) << "no new coin while one is free";
    EXPECT_TRUE(first->ActiveSelf());
    Advance(2.5);
    EXPECT_EQ(Falling(), 0u);
}

TEST_F(CoinDropTest, ACoinFallsFromWhereTheFingerTouchedToTheBottomInTwoSeconds)
{
    InterfaceController::SetTouchSource([] { return std::optional<Vector2>(Vector2{200.f, -50.f}); });
    Press("TapArea");
    ASSERT_EQ(Emitter()->ChildCount(), 1u);
    GameObject* coin = Emitter()->GetChild(0);
    EXPECT_FLOAT_EQ(coin->GetWorldPosition().x, 200.f);
    EXPECT_NEAR(coin->GetWorldPosition().y, -50.f, 1.f) << "one frame into an eased fall";
    // 1.9 and then 0.15 more put the checks on either side of the two seconds.
    Advance(1.9);
    EXPECT_TRUE(coin->ActiveSelf());
    Advance(0.15);
    EXPECT_FALSE(coin->ActiveSelf());
    // A landed coin keeps its last position while hidden, which is how the end height can still be
    // read.
    EXPECT_FLOAT_EQ(coin->rect.localPosition.y, EmitterController::endHeight);
}

TEST_F(CoinDropTest, AFingerTapWithNoTouchMinesNothing)
{
    InterfaceController::SetTouchSource([] { return std::optional<Vector2>{}; });
    // The amounts are compared as well, because a missing coin alone wouldn't prove that nothing
    // was mined.
    std::vector<double> before;
    for(int index : {1, 2, 3})
        before.push_back(Coin(index).GetAmount());
    Press("TapArea");
    EXPECT_EQ(Emitter()->ChildCount(), 0u);
    std::vector<double> after;
    for(int index : {1, 2, 3})
        after.push_back(Coin(index).GetAmount());
    EXPECT_EQ(after, before);
}

TEST_F(CoinDropTest, AWorkersCoinStartsAlongTheTopEvenRightAfterAFingerTap)
{
    // Set by hand to what a finger tap leaves behind. A worker's drop must ignore it, while the
    // drop with worker 0 at the end must still use it.
    Miner().touch.position = {200.f, -50.f};
    Miner().isFingerTouch = true;
    // The start varies within -640 up to but not including 640, so several drops are tried.
    for(int drop = 0; drop < 5; ++drop)
    {
        GameObject* coin = Drop(1.3, 2, 1);
        ASSERT_NE(coin, nullptr);
        Vector3 start = coin->rect.localPosition;
        EXPECT_EQ(start.y, EmitterController::startHeight);
        EXPECT_EQ(start.x, std::floor(start.x)) << "a whole number";
        EXPECT_GE(start.x, -640.f);
        EXPECT_LT(start.x, 640.f);
    }
    GameObject* tapped = Drop(1.3, 2, 0);
    EXPECT_FLOAT_EQ(tapped->GetWorldPosition().x, 200.f) << "the player's own drop does use the touch";
}

TEST_F(CoinDropTest, TheCoinShowsTheAmountAndTheCryptasPicture)
{
    struct Case {
        const char* name;
        double amount;
        int coinId;
        std::string text;
        std::string picture;
    };
    const Case cases[] = {
        {"Everex", 1.3, 2, "1.3", "Images/Crypta/coin_evx"},
        {"a big amount", 12345., 3, "12.3K", "Images/Crypta/coin_" + Coin(3).GetCode()},
        {"an empty draw", 0., -1, LocalizationManager::GetTranslationText("empty"), "Images/Crypta/coin_empty"},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject* coin = Drop(c.amount, c.coinId, 0);
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(TextOf(coin->FindChild("Amount")), c.text);
        EXPECT_EQ(PictureOf(coin), c.picture);
    }
    // Were this translation blank, the empty-draw case above would also accept a coin with no
    // text.
    EXPECT_FALSE(LocalizationManager::GetTranslationText("empty").empty());
}

TEST_F(CoinDropTest, ACoinOfAnUnknownCryptaIsShownEmpty)
{
    // Must exist before the drop, or the message about the unknown crypta would be missed.
    LogCapture log;
    GameObject* coin = Drop(2.5, 99, 0);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(PictureOf(coin), "Images/Crypta/coin_empty");
    EXPECT_TRUE(log.Contains("crypta 99"));
}

TEST_F(CoinDropTest, WorkerCoinsWaitForTheirDelay)
{
    Miner().DelayedDropCoin(1.3, 2, 1, 0.5f);
    // Checked at 0.45 and again at 0.55 seconds, on either side of the half-second delay.
    Advance(0.45);
    EXPECT_EQ(Falling(), 0u);
    Advance(0.1);
    EXPECT_EQ(Falling(), 1u);
}

TEST_F(CoinDropTest, NoCoinFallsWhileTheStartScreenIsShownOrInARoomWithoutAnEmitter)
{
    Load(SceneNames::start);
    // The emitter is added by hand so that the refusal comes from the scene and not from a missing
    // emitter.
    auto* emitter = engine->CreateObject("Emitter")->AddComponent<EmitterController>();
    Frames(1);
    Miner().DropCoin(1.3, 2, 0);
    // The emitter is also called directly, so it has to refuse by itself and not rely on the
    // mining engine.
    emitter->OnMiningDrop(2, 1.3, false);
    EXPECT_EQ(emitter->GetGameObject()->ChildCount(), 0u);

    Load(SceneNames::bank);
    Miner().DropCoin(1.3, 2, 0);   // no emitter here: nothing to show, nothing breaks
    Load(SceneNames::home);
    Drop(1.3, 2, 0);
    EXPECT_EQ(Falling(), 1u) << "the new room's emitter takes the drops";
}
