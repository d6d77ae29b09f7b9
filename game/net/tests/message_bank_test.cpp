// The banks and their cursor: numbers and strings as the wire lays them out, and nothing written or read
// outside a bank, whatever a message holds.
#include "game/net/message_bank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using net::kFrameBytes;
using net::MessageReader;
using net::MessageWriter;
using net::NetMessage;

std::vector<uint8_t> Bytes(const NetMessage& bank, size_t from, size_t count) {
    const auto b = bank.Bytes().subspan(from, count);
    return {b.begin(), b.end()};
}

TEST(NetMessage, NumbersAreLittleEndianAndStringsEndInOneZero) {
    NetMessage bank;
    MessageWriter w(bank);
    w.PutString("DATEN");
    w.PutLong(-2);
    w.PutLong(0x01020304);
    w.PutString("");
    EXPECT_EQ(w.End(), 6u + 4 + 4 + 1);
    EXPECT_EQ(Bytes(bank, 0, 15),
              (std::vector<uint8_t>{'D', 'A', 'T', 'E', 'N', 0, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 0}));
    MessageReader r(bank);
    EXPECT_EQ(r.GetString(), "DATEN");
    EXPECT_EQ(r.GetLong(), -2);
    EXPECT_EQ(r.GetLong(), 0x01020304);
    EXPECT_EQ(r.GetString(), "");
    EXPECT_FALSE(r.Short());
    EXPECT_EQ(r.Position(), 15u);
}

TEST(NetMessage, ABankStartsZeroFilledAndKeepsWhatAnEarlierMessageLeft) {
    NetMessage bank;
    EXPECT_EQ(bank.Length(), kFrameBytes);
    EXPECT_EQ(Bytes(bank, kFrameBytes - 4, 4), std::vector<uint8_t>(4, 0));
    {
        MessageWriter w(bank);
        w.PutString("PLAYER");
        w.PutLong(3);
    }
    MessageWriter w(bank);
    w.PutString("START");
    MessageReader r(bank);
    EXPECT_EQ(r.GetString(), "START");
    EXPECT_EQ(r.GetString(), "") << "PLAYER's zero byte";
    EXPECT_EQ(r.GetLong(), 3) << "the older message's bytes stay behind";
}

// Reads past the end take what is left and say so: a reader never looks beyond its bytes.
TEST(NetMessage, GetsAtTheEndTakeWhatIsLeft) {
    const std::vector<uint8_t> bytes = {'A', 'B', 0, 0, 1, 2, 3, 'C', 'D'};
    struct Case {
        size_t size;
        int32_t firstLong;   // after "AB"
        std::string string;  // then
    } cases[] = {{9, 0x03020100, "CD"}, {8, 0x03020100, "C"}, {7, 0x03020100, ""}, {6, 0, ""}, {3, 0, ""}};
    for (const Case& c : cases) {
        MessageReader r(std::span<const uint8_t>(bytes).first(c.size));
        EXPECT_EQ(r.GetString(), "AB");
        EXPECT_EQ(r.GetLong(), c.firstLong) << c.size;
        EXPECT_EQ(r.GetString(), c.string) << c.size;
        EXPECT_TRUE(r.Short()) << c.size;
        EXPECT_EQ(r.Position(), c.size);
        EXPECT_EQ(r.GetLong(), 0);
        EXPECT_EQ(r.GetString(), "");
    }
    MessageReader none(std::span<const uint8_t>{});
    EXPECT_EQ(none.GetString(), "");
    EXPECT_TRUE(none.Short());
}

TEST(NetMessage, APutThatWouldPassTheLimitWritesNothingAndNothingAfterIt) {
    NetMessage bank;  // limit kFrameBytes
    MessageWriter w(bank);
    w.PutString(std::string(kFrameBytes - 5, 'x'));  // ends 4 bytes before the end
    EXPECT_FALSE(w.Overflowed());
    w.PutLong(7);
    EXPECT_FALSE(w.Overflowed());
    EXPECT_EQ(w.End(), kFrameBytes);
    w.PutString("");
    EXPECT_TRUE(w.Overflowed());
    w.PutLong(1);
    EXPECT_EQ(w.End(), kFrameBytes);
    EXPECT_EQ(bank.Bytes().size(), kFrameBytes);

    MessageWriter huge(bank);
    huge.PutString(std::string(kFrameBytes, 'y'));
    EXPECT_TRUE(huge.Overflowed());
    EXPECT_EQ(bank.Bytes()[0], 'x') << "nothing was written";
}

TEST(NetMessage, ALongMessageGrowsItsBankUpToTheLimit) {
    NetMessage bank(100000);
    MessageWriter w(bank);
    for (int i = 0; i < 20000; ++i) w.PutLong(i);
    EXPECT_FALSE(w.Overflowed());
    EXPECT_EQ(w.End(), 80000u);
    EXPECT_GE(bank.Bytes().size(), 80000u);
    for (int i = 0; i < 5001; ++i) w.PutLong(i);
    EXPECT_TRUE(w.Overflowed());
    EXPECT_LE(bank.Bytes().size(), 100000u);
}

TEST(NetMessage, AFilledBankHoldsTheMessageAndLeerMarksItHandled) {
    NetMessage bank(40000);
    const std::vector<uint8_t> longer(50000, 'z');
    bank.Fill(longer);
    EXPECT_EQ(bank.Length(), 40000u) << "cut at the limit";
    const std::vector<uint8_t> shorter = {'S', 'A', 'V', 'E', 0};
    bank.Fill(shorter);
    EXPECT_EQ(bank.Length(), kFrameBytes);
    EXPECT_EQ(net::MessageKind(bank), "SAVE");
    net::MarkConsumed(bank);
    EXPECT_EQ(net::MessageKind(bank), "LEER");
    EXPECT_EQ(Bytes(bank, 0, 6), (std::vector<uint8_t>{'L', 'E', 'E', 'R', 0, 'z'}));
}

}  // namespace
