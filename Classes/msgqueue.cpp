/*
 * Hands network events to the main thread through one shared queue. pushToQueue appends under the
 * lock. dispatchMsgQueue moves up to kRecordsPerScan records out under the lock and handles them
 * after releasing it. emptyMsgQueue clears the queue and bumps a generation counter that ends a
 * drain in progress. Nothing is taken until setCurrentScene has given a scene.
 */
#include "msgqueue.h"

#include "gamescene.h"
#include "tcpengine/ProtocolStream.h"
#include "tcpengine/util/log.h"

msgQueue* msgQueue::getInstance() {
    // Built on the first call and never deleted; C++11 makes this local static's initialisation
    // thread-safe.
    static msgQueue* instance = new msgQueue();
    return instance;
}

void msgQueue::pushToQueue(std::unique_ptr<msgInfo> record) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_records.push_back(std::move(record));
}

size_t msgQueue::size() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_records.size();
}

void msgQueue::emptyMsgQueue() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_records.clear();
    ++m_generation;
}

void msgQueue::dispatchMsgQueue() {
    if (!m_currentScene) return;
    std::vector<std::unique_ptr<msgInfo>> batch;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // For example, 12 queued records take three scans: 5, 5, then 2.
        while (!m_records.empty() && batch.size() < kRecordsPerScan) {
            batch.push_back(std::move(m_records.front()));
            m_records.pop_front();
        }
    }
    // If a handler empties the queue, the check below ends the drain. The unhandled rest of the
    // batch is destroyed with the vector.
    const uint64_t generation = m_generation;
    for (size_t i = 0; i < batch.size(); ++i) {
        if (m_generation != generation) return;  // emptied while handling an earlier record
        // Read anew for every record: handling one may construct a new scene.
        gameScene* scene = m_currentScene;
        if (!scene) {
            // The scene went away without a successor: the rest wait, in order.
            std::lock_guard<std::mutex> lock(m_lock);
            // Walks backward so pushing to the front keeps records i to the end in their order,
            // ahead of anything pushed meanwhile.
            for (size_t j = batch.size(); j > i; --j) m_records.push_front(std::move(batch[j - 1]));
            return;
        }
        const auto& record = batch[i];
        switch (record->type) {
            case msgInfo::kConnected: scene->onConnected(); break;
            case msgInfo::kClosed: scene->onDisconnected(); break;
            case msgInfo::kError: scene->onError(record->errorId); break;
            case msgInfo::kFrame:
                parsePKG(record->frame.data(), static_cast<int>(record->frame.size()), record->hasModeByte);
                break;
            // Records of any other type are dropped.
            default: break;
        }
    }
}

