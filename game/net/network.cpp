#include "game/net/network.h"

#include <optional>

#include "game/net/stream_framing.h"
#include "runtime/core/files.h"

namespace net {

Network::Network(NetOptions options) : shared_(std::move(options)) {}

Network::~Network() {
    Stop();
}

void Network::Start() {
    using Worker = void (*)(NetShared&, const std::atomic<bool>&);
    constexpr std::array<Worker, 3> kWorkers = {RunControlWorker, RunSendWorker, RunReceiveWorker};
    for (size_t k = 0; k < kWorkers.size(); ++k) {
        if (workers_[k].joinable()) continue;
        stops_[k] = false;
        workers_[k] = std::thread(kWorkers[k], std::ref(shared_), std::cref(stops_[k]));
    }
}

std::vector<std::function<void()>> Network::StopHooks() {
    std::vector<std::function<void()>> hooks;
    for (size_t k = 0; k < workers_.size(); ++k) {
        hooks.emplace_back([this, k] {
            stops_[k] = true;
            if (workers_[k].joinable()) workers_[k].join();
        });
    }
    return hooks;
}

void Network::Stop() {
    for (const std::function<void()>& stop : StopHooks()) stop();
}

void Network::HandOver(const MessageWriter& message, const TrailerViews& views) {
    if (message.Overflowed()) return;
    shared_.SendEnd = message.End();
    shared_.Views = views;
    shared_.NetSendPending = 1;
}

void Network::SetHostAddress(std::string_view address) {
    std::lock_guard lock(shared_.Lock);
    shared_.Address.assign(address);
}

size_t Network::ClientCount() {
    std::lock_guard lock(shared_.Lock);
    return shared_.NetClients.size();
}

void Network::ClientNames(std::vector<std::string>& names) {
    std::lock_guard lock(shared_.Lock);
    names.resize(shared_.NetClients.size());
    for (size_t k = 0; k < names.size(); ++k) names[k] = shared_.NetClients[k].Name;
}

void Network::SetClientName(size_t position, std::string_view name) {
    std::lock_guard lock(shared_.Lock);
    if (position < shared_.NetClients.size()) shared_.NetClients[position].Name.assign(name);
}

void Network::SetPlayerNames(const std::vector<std::string>& names) {
    std::lock_guard lock(shared_.Lock);
    shared_.NetClients.resize(names.size());
    for (size_t k = 0; k < names.size(); ++k) shared_.NetClients[k] = {nullptr, names[k], 0};
}

void Network::ClearClients() {
    std::lock_guard lock(shared_.Lock);
    shared_.NetClients.clear();
    shared_.NumbersFixed = false;
}

void Network::FixPlayerNumbers() {
    std::lock_guard lock(shared_.Lock);
    for (size_t k = 0; k < shared_.NetClients.size(); ++k)
        shared_.NetClients[k].Player = PlayerAt(shared_, k);
    shared_.NumbersFixed = true;
}

bool Network::SendFileTransfer(std::string_view path) {
    const std::optional<std::string> file = rt::ReadWholeFile(path);
    if (!file) return false;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file->data()), file->size());
    std::lock_guard lock(shared_.Lock);
    for (const NetClientRecord& client : shared_.NetClients)
        if (client.Connection)
            QueueOut(*client.Connection, [&](std::vector<uint8_t>& out) { AppendFileTransfer(out, bytes); });
    return true;
}

}  // namespace net
