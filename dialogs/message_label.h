// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include <memory>
#include <vector>

class QTextLayout;

namespace velturine
{

/// The text block of a message dialog: plain text, word-wrapped, line-feeds
/// starting new lines and tabs expanded. It is measured and painted with the
/// same rules, so the block the dialog was sized for is exactly the one drawn.
class MessageLabel : public QLabel
{
    Q_OBJECT
  public:
    MessageLabel(const QString &text, QWidget *parent);
    ~MessageLabel() override;

    /// Size of the text block when wrapped at `wrapWidth` pixels; a single word
    /// wider than that makes the block wider.
    QSize blockSize(int wrapWidth) const;
    /// From now on wraps at `width` pixels and breaks a word wider than that
    /// inside the word; returns the size of the block.
    QSize breakWordsAt(int width);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    static constexpr int s_flags =
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

    // One laid-out paragraph per line feed, once words are broken.
    std::vector<std::unique_ptr<QTextLayout>> m_paragraphs;
};

} // namespace velturine
