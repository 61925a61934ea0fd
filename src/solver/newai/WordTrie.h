#pragma once

#include "platform/PageAllocator.h"

#include <QString>

#include <cstdint>
#include <vector>

/// Upper-case words by their beginnings, in one flat array of eight bytes a node.
class WordTrie {
public:
    /// A node's place. The root is nobody's child or sibling, so its place also stands for none.
    using Node = std::uint32_t;
    static constexpr Node root = 0;
    static constexpr Node none = 0;

    // All three take any case. The empty text is neither a word nor a prefix.
    void insertWord(const QString& word);
    bool searchWord(const QString& word) const;
    bool searchPrefix(const QString& word) const { return find(word) != none; }

    /// The letter on the edge into `node`.
    char16_t letter(Node node) const { return m_nodes[node].letter; }
    /// Whether a word ends at `node`.
    bool isLeaf(Node node) const { return m_nodes[node].isLeaf; }
    Node firstChild(Node node) const { return m_nodes[node].firstChild; }
    Node nextSibling(Node node) const { return m_nodes[node].nextSibling; }

    // For a builder that remembers the path of its previous word.
    void reserve(std::size_t nodes) { m_nodes.reserve(nodes); }
    /// Follows the edge or makes it. Throws std::length_error when the trie is full.
    Node extend(Node parent, char16_t letter);
    void markLeaf(Node node) { m_nodes[node].isLeaf = true; }

private:
    static constexpr int LINK_BITS = 23;

    struct TrieNode {
        std::uint64_t letter : 16 = 0;
        std::uint64_t isLeaf : 1 = 0;
        std::uint64_t firstChild : LINK_BITS = none;
        std::uint64_t nextSibling : LINK_BITS = none;
    };

    Node child(Node parent, char16_t letter) const;
    Node find(const QString& text) const;

    std::vector<TrieNode, PageAllocator<TrieNode>> m_nodes{1};
};
