#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <vector>

// POSIX signals brought into the event loop: the handler only writes the signal's number into a
// socket, and the loop hands it on from there, where the game may safely run.
class SignalPipe : public QObject {
 public:
  // Catches each of `caught` from now on and calls `handle` with its number in the event loop.
  SignalPipe(std::initializer_list<int> caught, std::function<void(int)> handle);
  ~SignalPipe() override;

 private:
  void readSignals();

  std::vector<int> caught_;
  std::function<void(int)> handle_;
  QSocketNotifier* notifier_ = nullptr;
};
