/*
 * Compares the watched kinds with RequestHandler's completion flags on each update; a finished
 * kind leaves the set and is then reported through its own handler call. The update stops itself
 * once the set is empty, and start schedules it again. The derived checker replaces the loop with
 * one flag test for stranger pictures.
 */
#include "platform/ResultChecker.h"

#include <vector>

#include "platform/RequestHandler.h"

ResultChecker::~ResultChecker() = default;

void ResultChecker::start(CheckType kind) {
    watched_.insert(kind);
    if (!isUpdateScheduled()) scheduleUpdate();
    // Outside any scene the node is paused until resumed.
    resume();
}

// The set is kept, so a later start also takes up kinds that were still waiting.
void ResultChecker::stop() { unscheduleUpdate(); }

void ResultChecker::update(float) {
    RequestHandler* handler = RequestHandler::getInstance();
    // Reporting may start new loads, which add to the watched kinds.
    const std::vector<CheckType> kinds(watched_.begin(), watched_.end());
    for (CheckType kind : kinds) {
        bool finished = false;
        switch (kind) {
            case CHECK_DATA:
                finished = handler->isDataLoadFinished();
                break;
            case CHECK_SCORES:
                finished = handler->isScoresLoadFinished();
                break;
            case CHECK_PICS:
                finished = handler->isPicsDownloaded();
                break;
            case CHECK_STRANGER_PICS:
                break;
        }
        if (!finished) continue;
        // Erased, and the update stopped, before the report: a report that calls start for the
        // same kind then inserts it afresh and schedules polling again, where the reverse order
        // would drop that new watch.
        watched_.erase(kind);
        if (watched_.empty()) stop();
        if (kind == CHECK_DATA) handler->onDataLoaded();
        if (kind == CHECK_SCORES) handler->onScoresLoaded();
        if (kind == CHECK_PICS) handler->onPicsDownloaded();
    }
}

StrangerResultChecker::~StrangerResultChecker() = default;

void StrangerResultChecker::update(float) {
    if (!RequestHandler::getInstance()->isStrangerPicsDownloaded()) return;
    watched_.clear();
    stop();
    RequestHandler::getInstance()->onStrangersPicsDownloaded();
}
