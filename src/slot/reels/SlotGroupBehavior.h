#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "slot/SlotIcon.h"
#include "slot/Triple.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotSymbol.h"
#include "tween/EaseAnim.h"
#include "tween/TweenSeq.h"

namespace Tarvo {

// One reel: a ring of symbol tiles on a drum that turns about its horizontal axis behind a window of
// probes. The reel's strip (the tape) is usually longer than the ring, so tiles are rewritten with the
// next strip symbols while they are out of sight above the window. A spin winds up, runs and settles back
// onto exactly the requested stop: the strip position shown in the bottom row.
//
// The drum's angle is kept as a whole number of tiles plus the angle of the running spin, and set from
// those (never turned step by step), so it rests on the tile grid after any number of spins.
class SlotGroupBehavior : public Component {
public:
    std::vector<int> symbOrder;
    std::vector<Ref<RayCaster>> rayCasters;  // one per visible row, the top row first
    float addRotateTime = 0;
    float spinStartDelay = 0;
    int spinStartRandomize = 0;  // percent, 0..20
    int spinSpeedMultiplier = 1;
    bool randomStartPosition = false;
    float tileSizeY = 3.13f;
    float gapY = 0.35f;
    bool baseLink = false;
    bool simulate = false;
    int simPos = 0;
    bool debugreel = false;
    int maxWindowSize = 5;

    // Chances of each symbol on this reel, and the window contents of every stop (designer statistics).
    std::vector<float> SymbProbabilities;
    std::vector<Triple> triples;

    // Raised with the ring index of every tile the tape writer gives a new symbol (debugging and tests).
    Event<int> TileWrittenEvent;

    static void Fields(FieldList<SlotGroupBehavior>& f) {
        f("symbOrder", &SlotGroupBehavior::symbOrder)("rayCasters", &SlotGroupBehavior::rayCasters)(
            "addRotateTime", &SlotGroupBehavior::addRotateTime)(
            "spinStartDelay", &SlotGroupBehavior::spinStartDelay)("spinStartRandomize",
                                                                  &SlotGroupBehavior::spinStartRandomize)(
            "spinSpeedMultiplier", &SlotGroupBehavior::spinSpeedMultiplier)(
            "randomStartPosition", &SlotGroupBehavior::randomStartPosition)(
            "tileSizeY", &SlotGroupBehavior::tileSizeY)("gapY", &SlotGroupBehavior::gapY)(
            "baseLink", &SlotGroupBehavior::baseLink)("simulate", &SlotGroupBehavior::simulate)(
            "simPos", &SlotGroupBehavior::simPos)("debugreel", &SlotGroupBehavior::debugreel)(
            "maxWindowSize", &SlotGroupBehavior::maxWindowSize);
    }
    void OnValidate() override;
    void OnDisable() override { CancelRotation(); }
    void OnDestroy() override { CancelRotation(); }

    // Builds the drum once. Bad data (an empty strip, ids that are no symbol, a tile template without a
    // symbol) is logged in one line and leaves the reel unbuilt: its spins then only call back.
    void CreateSlotCylinder(const std::vector<SlotIcon>& sprites, int tileCount, const Template& tilePrefab);
    // Starts a spin to `nextOrderPosition` (-1: turn whole strips until SetNextOrder gives the stop; other
    // values count modulo the strip). A spin still running is cancelled first. `rotCallBack` runs once the
    // reel rests on the stop.
    void NextRotateCylinderEase(EaseAnim mainRotType, EaseAnim inRotType, EaseAnim outRotType,
                                float mainRotTime, float mainRotateTimeRandomize, float inRotTime,
                                float outRotTime, float inRotAngle, float outRotAngle, int nextOrderPosition,
                                std::function<void()> rotCallBack);
    // Puts a built reel at rest on strip position `orderPosition` at once, as if a spin had stopped there
    // (where a machine opens); nothing while it turns.
    void ShowAt(int orderPosition);
    // The stop for a spin started with -1; ignored once a stop is known.
    void SetNextOrder(int r);
    // Stops at once, on the nearest tile, without the callback; the reel then reports what it shows.
    void CancelRotation();
    int GetNextSymb();
    float GetAngleToNextSymb(int nextOrderPosition) const;
    bool HasSymbolInAnyRayCaster(int symbID, std::vector<SlotSymbol*>& slotSymbols) const;

    int NextOrderPosition() const { return nextOrderPosition_; }
    void SetNextOrderPosition(int p) { nextOrderPosition_ = p == -1 ? -1 : Normalize(p); }
    int CurrOrderPosition() const { return currOrderPosition_; }
    void SetCurrOrderPosition(int p) { currOrderPosition_ = Normalize(p); }
    const std::vector<Ref<RayCaster>>& RayCasters() const { return rayCasters; }

    // Designer statistics.
    std::vector<float> GetReelSymbHitPropabilities(const std::vector<SlotIcon>& symSprites) const;
    void CreateTriples();
    Triple GetRandomTriple() const;
    std::string OrderTostring() const;  // also logged

    bool IsBuilt() const { return built_; }
    bool IsSpinning() const { return spinning_; }
    int TileCount() const { return tileCount_; }
    int WindowSize() const { return windowSize_; }
    int TopSector() const { return topSector_; }
    float AnglePerTileDeg() const { return anglePerTileDeg_; }
    float Radius() const { return radius_; }
    float StartAngleDeg() const { return startAngleDeg_; }
    // The drum's turn about its axis, degrees (negative: symbols moved down).
    float DrumAngle() const;
    Transform* TilesGroup() const { return tilesGroup_ ? &tilesGroup_->transform() : nullptr; }
    SlotSymbol* Tile(int ringIndex) const;
    // The strip position a tile shows.
    int TapePositionOf(int ringIndex) const;

private:
    struct Spin {
        EaseAnim mainType, inType, outType;
        float mainTime, mainRandomize, inTime, outTime, inAngle, outAngle, startDelay;
        std::function<void()> callback;
    };

    int Normalize(int p) const;
    int TapeLength() const { return static_cast<int>(symbOrder.size()); }
    bool Validate(int& tileCount, const Template& tilePrefab) const;
    void AddWindowClip();
    void WriteTile(int ringIndex);
    void WrapSymbolTape(float dA);
    void SignTopSymbol();
    void TurnBy(int tiles);  // a whole-tile move of the rest position
    void SetSpinAngle(float degrees);
    void RecurTurn(std::function<void()> done);
    void MainRun(std::function<void()> done);
    Triple TripleAt(int k) const;

    std::vector<SlotIcon> sprites_;
    int tileCount_ = 0;
    int windowSize_ = 0;
    float anglePerTileDeg_ = 0;
    float anglePerTileRad_ = 0;
    float radius_ = 0;
    float startAngleDeg_ = 0;
    Ref<GameObject> tilesGroup_;
    std::vector<Ref<SlotSymbol>> slotSymbols_;
    std::vector<int> tilePos_;  // strip position each tile shows
    int topSector_ = 0;
    int lastChanged_ = -1;
    int tempSectors_ = 0;
    int next_ = 0;
    int nextOrderPosition_ = -1;
    int currOrderPosition_ = 0;
    TweenSeq tS;
    Spin spin_{};
    bool built_ = false;
    bool spinning_ = false;
    int restTiles_ = 0;    // tiles the drum rests turned down, 0..tileCount-1
    float spinAngle_ = 0;  // the running spin's turn beyond the rest position, degrees
};

}  // namespace Tarvo
