/*
 * Reads the stored launch count and raises it by one, holding at the integer limit instead of
 * wrapping.
 */
#pragma once

#include "framework/storage/qel_local_storage.h"
#include "platform/core/math.h"

namespace quenvald::AnalyticsStorageHelper {

using QelLocalStorage::GetAppLaunchCount;

inline void IncrementAppLaunchCount() {
    QelLocalStorage::SaveInt(QelLocalStorage::AppLaunchCountPrefKey, SaturatingAdd(GetAppLaunchCount(), 1));
}

}  // namespace quenvald::AnalyticsStorageHelper
