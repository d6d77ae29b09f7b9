#include "tests/net/net_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "game/net/tests/loopback.h"

namespace net_e2e {
namespace {

constexpr int kClickOffsetX = 10;  // the cursor inside an item's first letter
constexpr int kClickOffsetY = 20;
constexpr int kLobbySettle = 80;  // frames for the names to go round once the gate is open

void Click(MenuScript& script, int x, int y) {
    script.ClickAt(x + kClickOffsetX, y + kClickOffsetY);
}

std::string Configuration(const std::string& name, int32_t map, int32_t speed) {
    // The host's address, the player's name, the map and the speed; no storms, so the worlds stay still.
    return "[ Spiel ]\r\nKF = " + std::to_string(speed) + "\r\nSpielKarte = " + std::to_string(map) +
           "\r\nF9_Sturm = 0\r\nIP_Adresse$ = 127.0.0.1\r\nSpielername$ = " + name + "\r\n";
}

}  // namespace

int32_t FreePort() {
    return net::testing::FreePort();
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Player::Player(std::string name, int32_t port, int32_t map, int32_t speed)
    : name_(std::move(name)), port_(port) {
    std::filesystem::copy_file(NET_DRIVER, image_.Daten("ZORVAK"),
                               std::filesystem::copy_options::overwrite_existing);
    image_.Write("Konfigurationen.ini", Configuration(name_, map, speed));
}

std::string Player::GatePath(std::string_view gate) const {
    return image_.Folder() + "gate-" + std::string(gate);
}

void Player::Open(std::string_view gate) const {
    std::ofstream(GatePath(gate)) << "open";
}

void Player::Start(const PlayerRun& run) {
    image_.Write("input.txt", run.Script.Text() + run.GameEvents);
    std::string gates, clicks;
    for (const auto& [flip, gate] : run.Gates) {
        if (!gates.empty()) gates += ',';
        gates += std::to_string(flip) + ":" + GatePath(gate);
    }
    for (const PlayerRun::StateClick& c : run.Clicks) {
        if (!clicks.empty()) clicks += ',';
        clicks += std::to_string(c.State) + ">" + std::to_string(c.Target);
        if (!c.Gate.empty()) clicks += "@" + GatePath(c.Gate);
    }
    std::vector<std::string> env = {"ZORVAK_INPUT=" + image_.Daten("input.txt"),
                                    "ZORVAK_PORT=" + std::to_string(port_),
                                    "ZORVAK_EXIT_AFTER=" + std::to_string(run.ExitAfter),
                                    "NET_DRIVER_GATES=" + gates, "NET_DRIVER_CLICKS=" + clicks};
    if (!run.SaveAt.empty()) env.push_back("ZORVAK_SAVE_AT=" + run.SaveAt);
    program_ = std::make_unique<RunningProgram>(image_.Start(env, false));
}

bool Player::Shows(int32_t state, const std::vector<std::string>& texts) const {
    const std::string prefix = "menu\t" + std::to_string(state) + "\t";
    for (const std::string& line : program_->Trace()) {
        if (!line.starts_with(prefix)) continue;
        const std::string items = line.substr(line.find('\t', prefix.size()) + 1);
        bool all = true;
        for (const std::string& t : texts)
            all = all && ("|" + items + "|").find("|" + t + "|") != std::string::npos;
        if (all) return true;
    }
    return false;
}

bool Player::WaitToShow(int32_t state, const std::vector<std::string>& texts,
                        std::chrono::milliseconds limit) {
    return WaitUntil([&] { return Shows(state, texts) || !Running(); }, limit) && Shows(state, texts);
}

bool Player::TraceHas(std::string_view line) const {
    for (const std::string& l : program_->Trace())
        if (l == line) return true;
    return false;
}

int Player::TraceCount(std::string_view prefix) const {
    int count = 0;
    for (const std::string& l : program_->Trace()) count += l.starts_with(prefix);
    return count;
}

std::optional<play::ParsedSaveGame> Player::Frame(int32_t frame) const {
    const std::string file = "SAVE/frame" + std::to_string(frame) + ".sav";
    if (!image_.Exists(file)) return std::nullopt;
    return play::ParseSaveGame(image_.Read(file));
}

std::optional<play::ParsedSaveGame> Player::WaitForFrame(int32_t frame, std::chrono::milliseconds limit) {
    std::optional<play::ParsedSaveGame> save;
    WaitUntil([&] { return (save = Frame(frame)).has_value() || !Running(); }, limit);
    if (!save) save = Frame(frame);
    return save;
}

std::string Player::Output() const {
    return image_.Read("../../output.txt");
}

std::string Player::Report() const {
    std::string report = name_ + "'s trace:\n";
    if (program_)
        for (const std::string& line : program_->Trace()) report += "  " + line + "\n";
    return report + name_ + "'s output:\n" + Output();
}

MenuScript HostLobbyOnly() {
    MenuScript script;
    Click(script, 60, 360);   // "Mehrspieler"
    Click(script, 60, 180);   // "Spielleiter"
    Click(script, 60, 180);   // "Neues Spiel"
    Click(script, 720, 660);  // "Starten": the server, then the lobby
    return script;
}

MenuScript HostNewMap(int& gateFlip) {
    MenuScript script = HostLobbyOnly();
    gateFlip = script.At();
    script.Wait(kLobbySettle);
    Click(script, 720, 660);  // "Starten" in the lobby
    return script;
}

MenuScript HostSave(int& gateFlip) {
    MenuScript script;
    Click(script, 60, 360);   // "Mehrspieler"
    Click(script, 60, 180);   // "Spielleiter"
    Click(script, 60, 300);   // "Spiel laden"
    Click(script, 60, 180);   // the first save
    Click(script, 780, 540);  // the small "Laden": the server, then the lobby
    gateFlip = script.At();
    script.Wait(kLobbySettle);
    Click(script, 720, 660);
    return script;
}

MenuScript JoinHost(int& gateFlip) {
    MenuScript script;
    Click(script, 60, 360);  // "Mehrspieler"
    Click(script, 60, 240);  // "Mitspielen"
    gateFlip = script.At();
    Click(script, 720, 660);  // "Verbinden"
    return script;
}

std::string EscapeAt(int32_t frame) {
    return "g" + std::to_string(frame) + " key 1 down\ng" + std::to_string(frame + 1) + " key 1 up\n";
}

class RawPeer::Sink : public net::StreamSink {
  public:
    explicit Sink(RawPeer& peer) : peer_(peer) {}
    void Message(std::vector<uint8_t>& bytes) override { peer_.messages_.push_back(bytes); }
    bool FileBegin(uint32_t) override { return true; }
    void FileBytes(std::span<const uint8_t>) override {}
    void FileEnd() override { ++peer_.fileEnded_; }

  private:
    RawPeer& peer_;
};

std::optional<RawPeer> RawPeer::Connect(int32_t port) {
    const std::atomic<bool> stop{false};
    std::optional<rt::net::Socket> s = rt::net::Connect("127.0.0.1", port, 5s, stop);
    if (!s) return std::nullopt;
    return RawPeer(std::move(*s));
}

void RawPeer::Send(const std::function<void(net::MessageWriter&)>& write) {
    net::NetMessage bank(net::kMaxMessageBytes);
    net::MessageWriter w(bank);
    write(w);
    std::vector<uint8_t> wire;
    net::AppendFrames(wire, bank.Bytes(), w.End());
    SendBytes(wire);
}

void RawPeer::SendBytes(const std::vector<uint8_t>& bytes) {
    size_t sent = 0;
    const bool all = WaitUntil(
        [&] {
            Pump();  // a peer that writes while the other writes must read too
            const int fd = socket_.Fd();
            rt::net::WaitWritable({&fd, 1}, 5ms);
            const rt::net::Transfer t = rt::net::SendSome(socket_, std::span(bytes).subspan(sent));
            sent += t.bytes;
            return sent == bytes.size() || t.ended;
        },
        30s);
    EXPECT_TRUE(all);
}

void RawPeer::Pump() {
    std::vector<uint8_t> chunk(65536);
    Sink sink(*this);
    for (;;) {
        const rt::net::Transfer t = rt::net::ReceiveSome(socket_, chunk);
        if (t.bytes > 0) in_.Feed(std::span(chunk).first(t.bytes), sink);
        if (t.ended) closed_ = true;
        if (t.bytes == 0) return;
    }
}

std::optional<std::vector<uint8_t>> RawPeer::WaitFor(std::string_view kind, std::chrono::milliseconds limit) {
    std::optional<std::vector<uint8_t>> found;
    WaitUntil(
        [&] {
            Pump();
            for (size_t k = 0; k < messages_.size(); ++k) {
                if (net::MessageKind(messages_[k]) != kind) continue;
                found = std::move(messages_[k]);
                messages_.erase(messages_.begin(), messages_.begin() + static_cast<ptrdiff_t>(k) + 1);
                return true;
            }
            messages_.clear();
            return closed_;
        },
        limit);
    return found;
}

bool RawPeer::Closed() {
    Pump();
    return closed_;
}

}  // namespace net_e2e
