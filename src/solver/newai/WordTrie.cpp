/*
 * Keeps words as a tree inside one vector, its nodes linked by index to a first child and a next
 * sibling. Inserting and searching both upper-case the text and follow it from the root.
 */
#include "solver/newai/WordTrie.h"

#include <stdexcept>

void WordTrie::insertWord(const QString& word)
{
    Node node = root;
    for (const QChar each : word.toUpper())
        node = extend(node, each.unicode());
    // The root must never be a leaf: a failed find() returns the same index, and searchWord()
    // would accept unknown words.
    if (node != root)
        markLeaf(node);
}

bool WordTrie::searchWord(const QString& word) const
{
    return isLeaf(find(word));
}

WordTrie::Node WordTrie::extend(Node parent, char16_t letter)
{
    if (const Node known = child(parent, letter); known != none)
        return known;
    // Links have 23 bits, so a new index must stay below 8,388,608.
    if (m_nodes.size() >> LINK_BITS)
        throw std::length_error("Too many words for one trie");

    const auto added = static_cast<Node>(m_nodes.size());
    // The new node goes in front of its siblings, so no list has to be walked.
    m_nodes.push_back({.letter = letter, .nextSibling = firstChild(parent)});
    m_nodes[parent].firstChild = added;
    return added;
}

WordTrie::Node WordTrie::child(Node parent, char16_t letter) const
{
    Node node = firstChild(parent);
    while (node != none && m_nodes[node].letter != letter)
        node = nextSibling(node);
    return node;
}

WordTrie::Node WordTrie::find(const QString& text) const
{
    Node node = root;
    for (const QChar each : text.toUpper()) {
        node = child(node, each.unicode());
        if (node == none)
            break;
    }
    return node;
}
