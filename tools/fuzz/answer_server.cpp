/*
 * Answers the game's requests with whatever the current router returns, counting them under the
 * lock that Route also takes to swap the router and reset the count.
 */
#include "fuzz/answer_server.h"

namespace fuzz {

// The server is the last member, so the lock and router exist before a request can arrive.
AnswerServer::AnswerServer() : _server([this](const auto& request) { return Handle(request); }) {
    sdk::Provide<sdk::IRewardsServers>(this);
    sdk::Provide<sdk::ICrossPromoServers>(this);
}

void AnswerServer::Route(Router router) {
    const std::scoped_lock lock(_lock);
    _router = std::move(router);
    _requests = 0;
}

int AnswerServer::requests() const {
    const std::scoped_lock lock(_lock);
    return _requests;
}

sandbox::LocalServer::Response AnswerServer::Handle(const sandbox::LocalServer::Request& request) {
    // Held while the router runs, so a router must not call Route or requests.
    const std::scoped_lock lock(_lock);
    ++_requests;
    const std::optional<Answer> answer = _router ? _router(request) : std::nullopt;
    if (!answer) return {.status = 404, .body = R"({"error":"not found"})"};
    return {.status = answer->status, .body = answer->body, .contentType = answer->contentType};
}

std::vector<std::string> Answers(std::string_view input, size_t count) {
    std::vector<std::string> answers;
    // Three answers from "a", a zero byte and "b" are "a", "b" and an empty one.
    while (answers.size() + 1 < count) {
        const size_t end = input.find('\0');
        answers.emplace_back(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    }
    answers.emplace_back(input);
    return answers;
}

}  // namespace fuzz
