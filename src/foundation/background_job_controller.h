#pragma once

#include "engine/core/jobs.h"
#include "engine/core/type_name.h"
#include "foundation/prelude.h"

namespace salon {

/// Runs one background job at a time, and hands its data back on the main thread in the next frame.
template <class Controller, class JobData>
class BackgroundJobController : public Component {
 public:
  /// On a node of its own; keep it.
  static Ref<Controller> CreateController() {
    return Node::Create("[Job] " + TypeName(typeid(Controller)))->template Add<Controller>();
  }

  /// Callers drop their request while this is true.
  bool IsJobRunning() const { return m_IsRunning; }
  bool IsComplete() const { return m_IsComplete; }

  /// The data is released when `onJobComplete` returns.
  void StartJob(JobData data, Callback<JobData&> onJobComplete) {
    m_IsComplete = false;
    m_IsRunning = true;
    RunJob(this, CreateJob(std::move(data)), [this, onJobComplete](JobData result) {
      m_IsRunning = false;
      m_IsComplete = true;
      onJobComplete(result);
    });
  }

 protected:
  /// The work for the background thread: it owns the data, touches nothing else, and returns it filled in.
  virtual std::function<JobData()> CreateJob(JobData data) const = 0;

 private:
  bool m_IsRunning = false;
  bool m_IsComplete = false;
};

}  // namespace salon
