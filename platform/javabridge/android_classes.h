#pragma once
// The Java classes the bridge stand-in knows, with what the app calls of
// them:
//
//   com.unity3d.player.UnityPlayer   static field currentActivity: the
//                                     running activity
//   android.app.Activity (that activity)
//                                     getApplicationContext(): the app's
//                                     context; runOnUiThread(Runnable):
//                                     queues the runnable on the UI thread
//   android.app.Application (the context)
//   android.widget.Toast             static makeText(Context, String, int):
//                                     a toast of that text, 0 short and 1
//                                     long; show(): shows it in the app's
//                                     toasts
//
// As on a phone, a toast is made and shown on the UI thread only; from
// any other thread both are errors. The app's toasts have one length, so
// a long toast shows as a short one.

#include <memory>
#include <vector>

#include "platform/javabridge/java_instance.h"

namespace wardlux::platform::java_detail {

std::vector<std::shared_ptr<const ClassDefinition>> AndroidClasses();

}  // namespace wardlux::platform::java_detail
