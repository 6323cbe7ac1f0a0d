/*
 * Checks the queue of coming blocks: how a stage fills it, how slots are replaced and refilled,
 * and how the supply is picked from. The queue is static and outlives a test, so each test first
 * fills it with SetInfo or clears it with Reset.
 */
#include "board/table_block_container.h"

#include <gmock/gmock.h>

#include "board/board_fixture.h"
#include "support/log_capture.h"

namespace {

using Queue = TableBlockContainer;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class BlockQueue : public BoardFixture {
 protected:
  // Lists the block names by slot, so that a test can compare the whole queue at once.
  static std::vector<std::string> Entries() {
    std::vector<std::string> blocks;
    for (int slot = 0; slot < Queue::GetNextCount(); ++slot) blocks.push_back(Queue::GetNextBlockInfo(slot)->strBlock);
    return blocks;
  }
};

TEST_F(BlockQueue, InitialBlocksComeFirstAndUnknownOnesAreSkipped) {
  stage.list_InitBlock = {"X5", "unknown", "U5"};
  stage.list_SupplyBlock = {"unknown", "D1"};
  Queue::SetInfo(&stage);
  EXPECT_THAT(Entries(), ElementsAre("X5", "U5", "D1"));
  Queue::ChangeCurrentBlock("I2", 1, E_Direction::Left);
  Queue::SetBlockList({"D1"});  // an unknown pick would leave the queue short
  // Slot 0 alone gets a new block; I2 stays in slot 1. Slot 3 is past the end and answers MAX.
  Queue::ShiftNextBlock(0);
  EXPECT_THAT(Entries(), ElementsAre("D1", "I2", "D1"));
  EXPECT_EQ(Queue::GetCurrentShapeType(3), E_ShapeType::MAX);
}

// With no usable supply the single known block is all there is: it is read at slot 1, while slot 0
// answers MAX.
TEST_F(BlockQueue, ASupplyWithoutAKnownBlockIsLoggedAndLeavesTheQueueShort) {
  stage.list_InitBlock = {"I3"};
  stage.list_SupplyBlock = {"unknown"};
  const LogCapture log;
  Queue::SetInfo(&stage);
  EXPECT_TRUE(log.Contains("supply list"));
  EXPECT_EQ(Queue::GetCurrentShapeType(0), E_ShapeType::MAX);
  EXPECT_EQ(Queue::GetCurrentShapeType(1), E_ShapeType::I3);
}

// The order within a pass is free, but four picks from four blocks must not repeat one. Three
// passes show that each new one starts with the full list.
TEST_F(BlockQueue, AnOrderedPassHandsOutEveryBlockOnce) {
  Queue::Reset();
  Queue::SetBlockList({"D1", "I2", "I3", "I4"});
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<std::string> picks(4);
    std::ranges::generate(picks, Queue::GetOrderBlock);
    EXPECT_THAT(picks, UnorderedElementsAre("D1", "I2", "I3", "I4"));
  }
}

TEST_F(BlockQueue, HurdlesJoinAtTheirRowCountAndOnlyOnce) {
  stage.list_SupplyBlock = {"D1"};
  stage.list_Hurdle = {{.i_LineCount = 3, .s_HurdleBlock = "X5"}};
  Queue::SetInfo(&stage);
  // The second call must start afresh; blocks or hurdles added to the earlier ones would show up
  // as duplicates in the lists below.
  Queue::SetInfo(&stage);
  Queue::HurdleCheck(2);
  EXPECT_THAT(Queue::GetFullList(), ElementsAre("D1"));
  Queue::HurdleCheck(3);
  EXPECT_THAT(Queue::GetFullList(), UnorderedElementsAre("D1", "X5"));
  EXPECT_EQ(Queue::GetRandomHardBlock(), "X5");
  EXPECT_EQ(Queue::GetRandomEasyBlock(), "D1");
}

// While IsNextBlockPlay is set, inserted blocks are held back and the count stays at 3. Once the
// refill ends they go in behind the first slot, I2 ahead of I3 as they were given, and the queue
// grows to five.
TEST_F(BlockQueue, BlocksInsertedDuringARefillWaitForItsEnd) {
  stage.list_SupplyBlock = {"D1"};
  Queue::SetInfo(&stage);
  Queue::IsNextBlockPlay = true;
  Queue::InsertBlock("I2");
  Queue::InsertBlock("I3");
  EXPECT_EQ(Queue::GetNextCount(), 3);
  Queue::ShiftBlockQ(3);
  ASSERT_TRUE(RunUntil([] { return !Queue::IsNextBlockPlay; }));
  EXPECT_THAT(Entries(), ElementsAre("D1", "I2", "I3", "D1", "D1"));
}

}  // namespace
