/*
 * Keeps the newest breadcrumbs: adding number 101 drops the oldest.
 */
#include "platform/crash/CrashScope.h"

void CrashScope::addBreadcrumb(CrashBreadcrumb breadcrumb)
{
    m_breadcrumbs.append(std::move(breadcrumb));
    if (m_breadcrumbs.size() > maximumBreadcrumbs)
        m_breadcrumbs.removeFirst();
}
