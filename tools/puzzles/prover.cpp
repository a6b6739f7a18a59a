#include "tools/puzzles/prover.h"

#include <cadical.hpp>

#include <algorithm>

#include "tools/puzzles/network.h"

namespace ol {
namespace {

constexpr int SATISFIABLE = 10;
constexpr int UNSATISFIABLE = 20;
constexpr int CONFLICT_LIMIT = 20'000;
/// How many models with closed loops the search puts up with.
constexpr int LOOP_LIMIT = 200;

using Clause = std::vector<int>;

/// The puzzle as a formula over which links are drawn and which colour each node has. It allows closed
/// loops: each is ruled out when a model shows it.
class Prover {
public:
    explicit Prover(const Table& table)
        : mNetwork(table.geometry(), nodesOf(table)), mFlowCount(mNetwork.nodes.back().flow + 1) {
        mSolver.set("quiet", 1);
        for (int node = 0; node < mNetwork.size(); ++node) {
            requireDegree(node);
            requireOneColour(node);
        }
        for (int link = 0; link < linkCount(); ++link) carryColours(link);
        departFromOwnSolution();
    }

    std::optional<int> count(int limit) {
        int solutions = 1;
        for (int modelsWithLoops = 0; solutions < limit;) {
            mSolver.limit("conflicts", CONFLICT_LIMIT);
            const int answer = mSolver.solve();
            if (answer == UNSATISFIABLE) break;
            if (answer != SATISFIABLE || modelsWithLoops > LOOP_LIMIT) return std::nullopt;
            ++(excludeModel() ? solutions : modelsWithLoops);
        }
        return solutions;
    }

private:
    int linkCount() const { return static_cast<int>(mNetwork.links.size()); }
    int drawn(int link) const { return 1 + link; }
    int coloured(int node, int flow) const { return 1 + linkCount() + node * mFlowCount + flow; }

    void add(std::span<const int> clause) {
        for (const int literal : clause) mSolver.add(literal);
        mSolver.add(0);
    }
    void add(std::initializer_list<int> clause) { add(std::span(clause)); }
    void prefer(int variable, bool holds) { mSolver.phase(holds ? variable : -variable); }

    /// Adds `clause` once for every way to complete it with `count` of the `literals`.
    void addChoices(Clause& clause, std::span<const int> literals, int count) {
        if (count == 0) return add(clause);
        for (std::size_t first = 0; first < literals.size(); ++first) {
            clause.push_back(literals[first]);
            addChoices(clause, literals.subspan(first + 1), count - 1);
            clause.pop_back();
        }
    }

    void requireExactly(int count, Clause variables) {
        Clause clause;
        addChoices(clause, variables, static_cast<int>(variables.size()) - count + 1);
        for (int& variable : variables) variable = -variable;
        addChoices(clause, variables, count + 1);
    }

    void requireDegree(int node) {
        Clause links;
        for (const int link : mNetwork.linksOf[node]) links.push_back(drawn(link));
        requireExactly(mNetwork.nodes[node].degree(), links);
    }

    void requireOneColour(int node) {
        Clause colours;
        for (int flow = 0; flow < mFlowCount; ++flow) {
            colours.push_back(coloured(node, flow));
            for (const int twin : mNetwork.twinsOf(node)) {
                if (twin < node) add({-coloured(node, flow), -coloured(twin, flow)});
            }
        }
        requireExactly(1, colours);
        if (mNetwork.nodes[node].isEnd()) add({coloured(node, mNetwork.nodes[node].flow)});
    }

    void carryColours(int link) {
        const auto [from, to] = mNetwork.links[link];
        for (int flow = 0; flow < mFlowCount; ++flow) {
            add({-drawn(link), -coloured(from, flow), coloured(to, flow)});
            add({-drawn(link), coloured(from, flow), -coloured(to, flow)});
        }
    }

    /// A second solution mostly lies close to the known one, so the search starts there.
    void departFromOwnSolution() {
        Clause anyDiffers;
        for (int link = 0; link < linkCount(); ++link) {
            const auto [from, to] = mNetwork.links[link];
            const bool isOwn = to == from + 1 && mNetwork.nodes[from].flow == mNetwork.nodes[to].flow;
            if (isOwn) anyDiffers.push_back(-drawn(link));
            prefer(drawn(link), isOwn);
        }
        for (int node = 0; node < mNetwork.size(); ++node) {
            for (int flow = 0; flow < mFlowCount; ++flow)
                prefer(coloured(node, flow), flow == mNetwork.nodes[node].flow);
        }
        add(anyDiffers);
    }

    /// Rules out the model's loops or, when it has none and so is a solution, the model itself.
    bool excludeModel() {
        std::vector<bool> unwalked(linkCount());
        for (int link = 0; link < linkCount(); ++link) unwalked[link] = mSolver.val(drawn(link)) > 0;

        Clause anyFlowDiffers;
        for (int node = 0; node < mNetwork.size(); ++node) {
            if (mNetwork.nodes[node].isEnd()) walk(node, unwalked, anyFlowDiffers);
        }
        const bool isSolution = std::ranges::count(unwalked, true) == 0;
        if (isSolution) add(anyFlowDiffers);
        for (int node = 0; node < mNetwork.size(); ++node) {
            Clause loopDiffers;
            walk(node, unwalked, loopDiffers);
            if (!loopDiffers.empty()) add(loopDiffers);
        }
        return isSolution;
    }

    /// Follows the unwalked links from `node` as far as they go, and notes each as not drawn.
    void walk(int node, std::vector<bool>& unwalked, Clause& notDrawn) const {
        while (true) {
            const std::vector<int>& links = mNetwork.linksOf[node];
            const auto next = std::ranges::find_if(links, [&](int link) -> bool { return unwalked[link]; });
            if (next == links.end()) return;
            unwalked[*next] = false;
            notDrawn.push_back(-drawn(*next));
            node = mNetwork.links[*next].otherEnd(node);
        }
    }

    Network mNetwork;
    int mFlowCount;
    CaDiCaL::Solver mSolver;
};

}  // namespace

std::optional<int> countSolutions(const Table& table, int limit) {
    return Prover(table).count(limit);
}

}  // namespace ol
