/*
 * Builds one reel as a ring of tiles on a drum and spins it to a stop of the strip in symbOrder.
 * CreateSlotCylinder makes the ring; NextRotateCylinderEase chains tweens for the wind-up, full
 * laps while the stop is unknown, the main run and the settling. The strip may be longer than the
 * ring, so WrapSymbolTape rewrites tiles ahead of the window as the drum turns. The tape and drum
 * counters must move together, so a finished run calls WrapSymbolTape and then TurnBy.
 */
#include "slot/reels/SlotGroupBehavior.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/render/RenderClip.h"
#include "platform/render/Renderer.h"
#include "platform/system/Random.h"
#include "slot/reels/DrumGeometry.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

namespace {
std::string TwoDigits(int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", i);
    return buf;
}
}  // namespace

// Runs again when a spin and its main run begin, so values changed meanwhile are bounded before
// use. A negative spinSpeedMultiplier could turn the main run backwards.
void SlotGroupBehavior::OnValidate() {
    addRotateTime = std::max(addRotateTime, 0.0f);
    spinStartDelay = std::max(spinStartDelay, 0.0f);
    spinStartRandomize = std::clamp(spinStartRandomize, 0, 20);
    spinSpeedMultiplier = std::max(spinSpeedMultiplier, 0);
    tileSizeY = std::max(tileSizeY, 0.01f);
    gapY = std::max(gapY, 0.0f);
}

// Wraps both ways: on a strip of 20, -1 becomes 19 and 23 becomes 3.
int SlotGroupBehavior::Normalize(int p) const {
    int n = TapeLength();
    return n > 0 ? ((p % n) + n) % n : 0;
}

// Needs sprites_ and windowSize_ set first. Checking each strip id here lets WriteTile index
// sprites_ without a test. Too few tiles is no failure: tileCount is raised for the caller.
bool SlotGroupBehavior::Validate(int& tileCount, const Template& tilePrefab) const {
    const std::string reel = "reel " + name() + ": ";
    if (symbOrder.empty()) {
        Log::Write(reel + "symbOrder is empty; the reel is not built");
        return false;
    }
    for (size_t i = 0; i < symbOrder.size(); ++i)
        if (symbOrder[i] < 0 || symbOrder[i] >= static_cast<int>(sprites_.size())) {
            Log::Write(reel + "symbOrder[" + std::to_string(i) + "] = " + std::to_string(symbOrder[i]) +
                       " is no symbol (there are " + std::to_string(sprites_.size()) +
                       "); the reel is not built");
            return false;
        }
    if (!tilePrefab.valid()) {
        Log::Write(reel + "no tile template (" + tilePrefab.error() + "); the reel is not built");
        return false;
    }
    // The writer works two tiles above the window: a smaller ring would rewrite tiles in view.
    int least = windowSize_ + 3;
    if (tileCount < least) {
        Log::Write(reel + "tileCount = " + std::to_string(tileCount) + " is too few for " +
                   std::to_string(windowSize_) + " rows; " + std::to_string(least) + " tiles are made");
        tileCount = least;
    }
    return true;
}

void SlotGroupBehavior::CreateSlotCylinder(const std::vector<SlotIcon>& sprites, int tileCount,
                                           const Template& tilePrefab) {
    CancelRotation();
    if (auto* old = tilesGroup_.get()) Destroy(old);
    built_ = false;
    sprites_ = sprites;
    windowSize_ = static_cast<int>(std::count_if(
        rayCasters.begin(), rayCasters.end(), [](const Ref<RayCaster>& r) { return static_cast<bool>(r); }));
    currOrderPosition_ = 0;
    next_ = 0;
    if (!Validate(tileCount, tilePrefab)) return;

    tileCount_ = tileCount;
    GameObject& drum = GameObject::Create("Reel(" + name() + ")", &transform());
    drum.transform().SetLocalPosition({});
    tilesGroup_ = &drum;
    anglePerTileDeg_ = 360.0f / tileCount;
    anglePerTileRad_ = anglePerTileDeg_ * 0.017453292f;
    radius_ = DrumGeometry::Radius(tileSizeY + gapY, tileCount);
    // Tile 0 stands in the bottom row and angles grow upward: with 3 rows and 12 tiles a step is
    // 30 degrees, tiles 0 to 2 stand at -30, 0 and 30, and the top sector is 2.
    topSector_ = windowSize_ - 1;
    startAngleDeg_ = -(windowSize_ - 1) / 2.0f * anglePerTileDeg_;
    drum.transform().SetLocalPosition({0, 0, radius_});
    if (baseLink && windowSize_ > 0) {
        RayCaster* last = nullptr;
        for (auto& r : rayCasters)
            if (r) last = r.get();
        // Puts tile 0 level with the last set probe. A tile's height is radius x sin(angle), so
        // asin gives the angle; heights outside the radius keep the centred start.
        float h = transform().InverseTransformPoint(last->transform().position()).y -
                  drum.transform().localPosition().y;
        if (h > -radius_ && h < radius_)
            startAngleDeg_ = std::asin(h / radius_) * 57.29578f;
        else
            Log::Write("Base Rc position out of reel radius");
    }

    slotSymbols_.assign(static_cast<size_t>(tileCount), nullptr);
    tilePos_.assign(static_cast<size_t>(tileCount), 0);
    for (int i = 0; i < tileCount; ++i) {
        GameObject* go = tilePrefab.Instantiate(&drum.transform());
        SlotSymbol* tile = go ? go->GetComponent<SlotSymbol>() : nullptr;
        if (!tile) {
            Log::Write("reel " + name() + ": the tile template '" + tilePrefab.name() +
                       "' has no SlotSymbol; the reel is not built");
            // built_ is still false here, so a later spin only runs its callback instead of
            // waiting on a reel without tiles.
            Destroy(&drum);
            tilesGroup_.reset();
            return;
        }
        DrumGeometry::PlaceTile(go->transform(), radius_, startAngleDeg_ + i * anglePerTileDeg_);
        go->transform().SetLocalScale(Vector3::One());
        go->name = "SlotSymbol: " + TwoDigits(i);
        // the far side of the drum shows through the gaps otherwise
        for (auto* r : go->GetComponentsInChildren<Renderer>(true)) r->cullBackFaces = true;
        slotSymbols_[static_cast<size_t>(i)] = tile;
    }
    // next_ is 0, so tile i takes strip position i, wrapping on a short strip; the bottom row then
    // agrees with currOrderPosition_ = 0.
    for (int i = 0; i < tileCount; ++i) WriteTile(i);
    lastChanged_ = tileCount - 1;
    SymbProbabilities = GetReelSymbHitPropabilities(sprites_);
    currOrderPosition_ = 0;
    restTiles_ = 0;
    spinAngle_ = 0;
    built_ = true;
    AddWindowClip();
    SetSpinAngle(0);

    if (randomStartPosition) ShowAt(Random().Range(0, TapeLength()));
    if (debugreel) SignTopSymbol();
}

// Jumps to a stop without a tween. The tiles the turn would pass are written first, because
// WrapSymbolTape counts from the old top sector, which TurnBy then moves.
void SlotGroupBehavior::ShowAt(int orderPosition) {
    if (!built_ || spinning_) return;
    nextOrderPosition_ = Normalize(orderPosition);
    float angle = GetAngleToNextSymb(nextOrderPosition_);
    tempSectors_ = 0;
    WrapSymbolTape(-angle);
    TurnBy(Mathf::RoundToInt(angle / anglePerTileDeg_));
    SetSpinAngle(0);
    currOrderPosition_ = nextOrderPosition_;
}

void SlotGroupBehavior::AddWindowClip() {
    if (GetComponent<RenderClip>()) return;  // a designer's window stays
    // The window's rows as the drum shows them, half a tile beyond the outer ones, in the reel's plane.
    float lo = std::max(startAngleDeg_ - anglePerTileDeg_ / 2, -90.0f) * kDeg2Rad;
    // The 90 degree limits keep to the front half of the drum, past which the sine falls again.
    // With 3 rows of 30 degrees starting at -30 the span is -45 to 45.
    float hi = std::min(startAngleDeg_ + (windowSize_ - 0.5f) * anglePerTileDeg_, 90.0f) * kDeg2Rad;
    auto& clip = gameObject().AddComponent<RenderClip>();
    float yLo = radius_ * std::sin(lo), yHi = radius_ * std::sin(hi);
    clip.size = {2 * (tileSizeY + gapY), yHi - yLo};
    clip.offset = {0, (yLo + yHi) / 2};
}

void SlotGroupBehavior::WriteTile(int s) {
    int tape = GetNextSymb();
    int id = symbOrder[static_cast<size_t>(tape)];
    tilePos_[static_cast<size_t>(s)] = tape;
    if (auto* t = slotSymbols_[static_cast<size_t>(s)].get())
        t->SetIcon(&sprites_[static_cast<size_t>(id)], id);
    lastChanged_ = s;
    TileWrittenEvent.Raise(s);
}

int SlotGroupBehavior::GetNextSymb() {
    int n = TapeLength();
    if (n == 0) return 0;
    int r = next_ % n;
    next_ = (r + 1) % n;  // only the position on the strip counts: no overflow over long play
    return r;
}

// Counts forward only: on a strip of 20 from position 5, stop 8 is 3 tiles away, stop 2 is 17, and
// stop 5 itself is a full 20.
float SlotGroupBehavior::GetAngleToNextSymb(int nextOrderPosition) const {
    int p = Normalize(nextOrderPosition);
    int d = p > currOrderPosition_ ? p - currOrderPosition_ : TapeLength() + p - currOrderPosition_;
    return d * anglePerTileDeg_;
}

// Writes up to two tiles above the window as it will stand after turning by dA. The walk resumes
// at tempSectors_, where the last call ended, and writes nothing until it has met lastChanged_,
// since tiles up to there already hold their symbols. From top sector 2 with tile 11 of 12 written
// last, a turn of 3 walks 2 to 7 and writes none; a turn of 10 walks to 14 and writes tiles 0, 1
// and 2.
void SlotGroupBehavior::WrapSymbolTape(float dA) {
    int n = std::abs(Mathf::RoundToInt(dA / anglePerTileDeg_));
    bool found = false;
    for (int k = tempSectors_ + topSector_; k < topSector_ + n + 3; ++k) {
        int s = k % tileCount_;
        tempSectors_ = k - topSector_;
        if (debugreel) Log::Write(std::string("found: ") + (found ? "True" : "False"));
        if (!found)
            found = s == lastChanged_;
        else
            WriteTile(s);
    }
}

void SlotGroupBehavior::SignTopSymbol() {
    for (int i = 0; i < tileCount_; ++i)
        if (auto* t = slotSymbols_[static_cast<size_t>(i)].get();
            t && t->gameObject().name.find("Top") != std::string::npos)
            t->gameObject().name = "SlotSymbol: " + TwoDigits(i);
    if (auto* top = Tile(topSector_)) top->gameObject().name = "Top - " + top->gameObject().name;
}

void SlotGroupBehavior::TurnBy(int tiles) {
    topSector_ = ((topSector_ + tiles) % tileCount_ + tileCount_) % tileCount_;
    restTiles_ = ((restTiles_ + tiles) % tileCount_ + tileCount_) % tileCount_;
}

// Whole tiles turned at rest plus the tween's part; moving on along the strip lowers the angle. On
// a ring of 12, 43 tiles rest as 7, or -210 degrees at 30 a tile.
float SlotGroupBehavior::DrumAngle() const { return -restTiles_ * anglePerTileDeg_ + spinAngle_; }

void SlotGroupBehavior::SetSpinAngle(float degrees) {
    spinAngle_ = degrees;
    if (auto* drum = tilesGroup_.get()) drum->transform().SetLocalEulerAngles({DrumAngle(), 0, 0});
}

SlotSymbol* SlotGroupBehavior::Tile(int ringIndex) const {
    if (tileCount_ == 0) return nullptr;
    return slotSymbols_[static_cast<size_t>(((ringIndex % tileCount_) + tileCount_) % tileCount_)].get();
}

int SlotGroupBehavior::TapePositionOf(int ringIndex) const {
    if (tileCount_ == 0) return 0;
    return tilePos_[static_cast<size_t>(((ringIndex % tileCount_) + tileCount_) % tileCount_)];
}

void SlotGroupBehavior::NextRotateCylinderEase(EaseAnim mainRotType, EaseAnim inRotType, EaseAnim outRotType,
                                               float mainRotTime, float mainRotateTimeRandomize,
                                               float inRotTime, float outRotTime, float inRotAngle,
                                               float outRotAngle, int nextOrderPosition,
                                               std::function<void()> rotCallBack) {
    CancelRotation();  // two runs must never turn one drum
    if (!built_) {     // bad data was logged when building: the spin cycle must not wait on this reel
        if (rotCallBack) rotCallBack();
        return;
    }
    if (simulate) nextOrderPosition = simPos;
    SetNextOrderPosition(nextOrderPosition);
    OnValidate();
    float r = std::clamp(spinStartRandomize / 100.0f, 0.0f, 0.2f);
    spin_ = {mainRotType,
             inRotType,
             outRotType,
             std::max(mainRotTime, 0.0f),
             mainRotateTimeRandomize,
             std::clamp(inRotTime, 0.0f, 1.0f),
             std::clamp(outRotTime, 0.0f, 1.0f),
             std::clamp(inRotAngle, 0.0f, 10.0f),
             std::clamp(outRotAngle, 0.0f, 10.0f),
             Random().Range(spinStartDelay * (1 - r), spinStartDelay * (1 + r)),
             std::move(rotCallBack)};
    tempSectors_ = 0;
    spinning_ = true;
    // A stop of -1 means not known yet: the sequence then gets the lap step, which repeats until
    // SetNextOrder supplies one.
    bool recur = nextOrderPosition_ == -1;
    tS = TweenSeq();
    tS.Add([this](std::function<void()> done) {
        SimpleTween::Value(&gameObject(), 0, spin_.inAngle, spin_.inTime)
            .SetEase(spin_.inType)
            .SetDelay(spin_.startDelay)
            .SetOnUpdate([this](float v) { SetSpinAngle(v); })
            .AddCompleteCallBack(std::move(done));
    });
    if (recur) tS.Add([this](std::function<void()> done) { RecurTurn(std::move(done)); });
    tS.Add([this](std::function<void()> done) { MainRun(std::move(done)); });
    tS.Add([this](std::function<void()> done) {
        SimpleTween::Value(&gameObject(), 0, spin_.outAngle, spin_.outTime)
            .SetEase(spin_.outType)
            .SetOnUpdate([this](float v) { SetSpinAngle(v - spin_.outAngle); })
            .AddCompleteCallBack([this, done = std::move(done)] {
                SetSpinAngle(0);
                currOrderPosition_ = nextOrderPosition_;
                // The reel is marked at rest and the callback moved out before it is called, so it
                // can start the next spin itself without CancelRotation taking this one as still
                // running.
                spinning_ = false;
                auto callback = std::move(spin_.callback);
                spin_.callback = nullptr;
                done();
                if (callback) callback();
            });
    });
    tS.Start();
}

// Turns one whole strip at a time, so a lap ends on the strip position it began with and
// currOrderPosition_ still holds. With 20 positions at 30 degrees a lap is 600 degrees. A stop set
// in mid-lap takes effect when that lap ends.
void SlotGroupBehavior::RecurTurn(std::function<void()> done) {
    const int turn = TapeLength();
    const float full = -(anglePerTileDeg_ * turn);
    SimpleTween::Value(&gameObject(), 0, full, spin_.mainTime)
        .SetOnUpdate([this](float v) {
            SetSpinAngle(spin_.inAngle + v);
            WrapSymbolTape(v);
        })
        .AddCompleteCallBack([this, full, turn, done = std::move(done)]() mutable {
            WrapSymbolTape(full);
            tempSectors_ = 0;
            TurnBy(turn);
            SetSpinAngle(spin_.inAngle);
            if (nextOrderPosition_ == -1)
                RecurTurn(std::move(done));
            else
                done();
        });
}

void SlotGroupBehavior::MainRun(std::function<void()> done) {
    OnValidate();
    float f = std::clamp(spin_.mainRandomize, 0.0f, 0.2f);
    float time = addRotateTime + Random().Range(spin_.mainTime * (1 - f), spin_.mainTime * (1 + f));
    // The distance to the stop plus spinSpeedMultiplier whole strips: 3 tiles away on a strip of
    // 20, with 30 degrees a tile and a multiplier of 2, gives 90 + 1200 = 1290 degrees, or 43
    // tiles.
    const float angleX =
        GetAngleToNextSymb(nextOrderPosition_) + anglePerTileDeg_ * TapeLength() * spinSpeedMultiplier;
    if (debugreel) Log::Write(name() + ", angleX : " + std::to_string(angleX));
    const float in = spin_.inAngle;
    SimpleTween::Value(&gameObject(), 0, -(angleX + spin_.outAngle + in), time)
        .SetEase(spin_.mainType)
        .SetOnUpdate([this, angleX, in](float v) {
            SetSpinAngle(in + v);
            // Tiles are written only between the rest angle and the stop. WrapSymbolTape ignores
            // the angle's sign, so the wind-up would count as travel, and the overshoot could
            // write tiles beyond the stop.
            if (v >= -(in + angleX) && v < -in) WrapSymbolTape(in + v);
        })
        .AddCompleteCallBack([this, angleX, done = std::move(done)] {
            WrapSymbolTape(angleX);
            TurnBy(std::abs(Mathf::RoundToInt(angleX / anglePerTileDeg_)));
            // TurnBy has moved the whole distance into restTiles_, so only the overshoot remains
            // as spin angle and the drum does not jump.
            SetSpinAngle(-spin_.outAngle);
            if (debugreel) SignTopSymbol();
            done();
        });
}

// Accepts a stop only while one is awaited; once set, later calls leave it.
void SlotGroupBehavior::SetNextOrder(int r) {
    if (nextOrderPosition_ != -1 || r == -1) return;
    nextOrderPosition_ = Normalize(r);
}

void SlotGroupBehavior::CancelRotation() {
    SimpleTween::Cancel(&gameObject(), false, CancelCondition::AsIs);
    tS.Break();
    if (!spinning_) return;
    spinning_ = false;
    // The interrupted spin's callback is dropped, not called.
    spin_.callback = nullptr;
    // Rest on the nearest tile ahead of the rest position, and read the stop from what shows there, so
    // a held reel is paid on its window.
    int n = std::max(0, Mathf::RoundToInt(-spinAngle_ / anglePerTileDeg_));
    // During the wind-up the angle is positive and no tile is added; at -100 degrees with 30 a
    // tile the ring moves on 3.
    TurnBy(n);
    SetSpinAngle(0);
    currOrderPosition_ = TapePositionOf(topSector_ - windowSize_ + 1);
}

// Asks the probes rather than the strip, so the answer follows the drum as it stands. The list is
// emptied first and gets one entry per matching row.
bool SlotGroupBehavior::HasSymbolInAnyRayCaster(int symbID, std::vector<SlotSymbol*>& slotSymbols) const {
    slotSymbols.clear();
    for (auto& r : rayCasters)
        if (r)
            if (SlotSymbol* s = r->GetSymbol(); s && s->IconID == symbID) slotSymbols.push_back(s);
    return !slotSymbols.empty();
}

// Share of strip positions per symbol: 4 of 20 gives 0.2. Ids without a sprite add to no symbol
// but still count in the length, so the shares may then sum to less than 1.
std::vector<float> SlotGroupBehavior::GetReelSymbHitPropabilities(
    const std::vector<SlotIcon>& symSprites) const {
    if (symSprites.empty()) return {};
    std::vector<float> chance(symSprites.size(), 0.0f);
    if (symbOrder.empty()) return chance;
    for (int id : symbOrder)
        if (id >= 0 && id < static_cast<int>(chance.size())) chance[static_cast<size_t>(id)] += 1;
    for (float& c : chance) c /= static_cast<float>(symbOrder.size());
    return chance;
}

// Reads on past the strip's end to its start: on 20 positions, k = 19 gives positions 19, 0 and 1.
// The strip must not be empty, which GetRandomTriple checks and the loop in CreateTriples ensures.
Triple SlotGroupBehavior::TripleAt(int k) const {
    const int n = TapeLength();
    auto at = [&](int i) { return symbOrder[static_cast<size_t>(i % n)]; };
    return Triple({at(k), at(k + 1), at(k + 2)}, n - 1);
}

void SlotGroupBehavior::CreateTriples() {
    triples.clear();
    for (int k = 0; k < TapeLength(); ++k) triples.push_back(TripleAt(k));
}

Triple SlotGroupBehavior::GetRandomTriple() const {
    if (symbOrder.empty()) return Triple({}, -1);
    return TripleAt(Random().Range(0, TapeLength()));
}

std::string SlotGroupBehavior::OrderTostring() const {
    std::string s;
    for (size_t i = 0; i < symbOrder.size(); ++i) {
        if (i) s += "; ";
        s += std::to_string(i) + ") " + std::to_string(symbOrder[i]);
    }
    Log::Write(s);
    return s;
}

TARVO_COMPONENT(SlotGroupBehavior);

}  // namespace Tarvo
