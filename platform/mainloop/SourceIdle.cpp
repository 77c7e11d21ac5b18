/*
 * Wraps a GLib idle source that calls a stored action until it answers false or throws. Arming
 * attaches a new source to the calling thread's default context, and GLib then calls back with the
 * object's own address, so the object must stay in place while armed.
 */
#include "platform/mainloop/SourceIdle.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace calvane {

TSourceIdle::TSourceIdle(int APriorite, std::function<bool()> AAction)
    : FPriorite(APriorite), FAction(std::move(AAction)) {}

TSourceIdle::~TSourceIdle() {
  Desarmer();
}

void TSourceIdle::Armer() {
  if (FSource) return;
  GSource* source = g_idle_source_new();
  // Below the main loop's own source whatever the priority asked: the loop dispatches a ready
  // message without looking at other sources.
  g_source_set_priority(source,
                        std::max(G_PRIORITY_DEFAULT_IDLE + FPriorite, G_PRIORITY_DEFAULT + 1));
  g_source_set_callback(source, reinterpret_cast<GSourceFunc>(&TSourceIdle::Rappel), this, nullptr);
  g_source_set_name(source, "calvane.idle");
  GMainContext* contexte = g_main_context_ref_thread_default();
  g_source_attach(source, contexte);
  g_main_context_unref(contexte);
  // Keeps the creation reference, apart from the context's own; Desarmer or Rappel gives it back.
  FSource = source;
}

void TSourceIdle::Desarmer() {
  if (!FSource) return;
  GSource* source = static_cast<GSource*>(FSource);
  FSource = nullptr;
  g_source_destroy(source);
  g_source_unref(source);
}

int TSourceIdle::Rappel(void* ADonnees) {
  auto* soi = static_cast<TSourceIdle*>(ADonnees);
  // Stays false when the action throws, so a failure disarms; no exception may unwind through
  // GLib's C frames.
  bool encore = false;
  try {
    encore = soi->FAction();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "TSourceIdle : %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "TSourceIdle : exception\n");
  }
  // The action may have disarmed or re-armed the source itself.
  if (encore) return G_SOURCE_CONTINUE;
  if (soi->FSource) {
    GSource* source = static_cast<GSource*>(soi->FSource);
    // If the action disarmed and re-armed, FSource is a new source and differs from the one being
    // dispatched: it stays armed despite the false answer.
    if (source == g_main_current_source()) {
      soi->FSource = nullptr;
      g_source_unref(source);
      // GLib destroys the source on this answer, so only our reference is dropped here.
      return G_SOURCE_REMOVE;
    }
  }
  return G_SOURCE_CONTINUE;
}

}  // namespace calvane
