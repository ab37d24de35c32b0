/*
 * Keeps a run of samples that starts with a key frame; others are ignored while the group is
 * empty.
 */
#include "media/PictureGroup.h"

#include <utility>

void PictureGroup::add(const H264Sample &sample, bool isKeyFrame)
{
    if (isKeyFrame)
        m_samples.clear();
    else if (m_samples.isEmpty())
        return;
    if (m_samples.size() >= maxSamples) {
        m_samples.clear();
        return;
    }
    m_samples.append(sample);
}

QList<H264Sample> PictureGroup::take()
{
    return std::exchange(m_samples, {});
}
