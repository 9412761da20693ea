#include "window/qt/startup_messages.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace kesta {
namespace {

Q_LOGGING_CATEGORY(kestaTest, "kesta.test")

// A handler installed before start-up, as a desktop's or a debugger's would be.
struct Received {
  std::mutex mutex;
  QStringList lines;  // "category: message"
};
Received received;

void receive(QtMsgType /*type*/, const QMessageLogContext& context, const QString& message) {
  // A handler that takes its time, as one writing to a terminal does: the held lines
  // take long enough to pass on that another thread's lines could overtake them.
  std::this_thread::sleep_for(std::chrono::microseconds(50));
  const std::lock_guard lock(received.mutex);
  received.lines.append(QString::fromLatin1(context.category != nullptr ? context.category : "") +
                        QStringLiteral(": ") + message);
}

class StartupMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    received.lines.clear();
    before_ = qInstallMessageHandler(receive);
  }
  void TearDown() override { qInstallMessageHandler(before_); }

  [[nodiscard]] static QStringList lines() {
    const std::lock_guard lock(received.mutex);
    return received.lines;
  }

 private:
  QtMessageHandler before_ = nullptr;
};

TEST_F(StartupMessages, HeldMessagesReachTheEarlierHandlerOnceInOrderAndItStaysInstalled) {
  holdStartupMessages();
  qWarning("one");
  qCWarning(kestaTest) << "two";
  std::thread([] { qCInfo(kestaTest) << "three, from another thread"; }).join();
  EXPECT_TRUE(lines().isEmpty()) << lines().join(u'\n').toStdString();

  releaseStartupMessages();
  releaseStartupMessages();  // a second release passes nothing on again
  qWarning("four");
  EXPECT_EQ(lines(), QStringList({"default: one", "kesta.test: two",
                                  "kesta.test: three, from another thread", "default: four"}));
}

TEST_F(StartupMessages, AThreadLoggingWhileTheyAreReleasedLosesNoneAndKeepsItsOrder) {
  constexpr int kCount = 2000;
  std::atomic<int> logged{0};
  holdStartupMessages();
  std::thread other([&] {
    for (int i = 0; i < kCount; ++i) {
      qCWarning(kestaTest, "%d", i);
      logged.store(i + 1);
      std::this_thread::sleep_for(std::chrono::microseconds(20));  // still logging at release
    }
  });
  while (logged.load() < kCount / 4) std::this_thread::yield();
  releaseStartupMessages();
  other.join();

  QStringList expected;
  for (int i = 0; i < kCount; ++i) expected.append(QStringLiteral("kesta.test: %1").arg(i));
  EXPECT_EQ(lines(), expected);
}

}  // namespace
}  // namespace kesta
