/*
 * Replaces sound, device and advert services with doubles that write down the calls they get, in
 * order, as short strings. Answers come from public fields that a test can change before the call.
 * The stoppers and adverts that they hand out report back to the double that made them, so they
 * must not be used after it is gone.
 */
#pragma once

#include "platform/Adverts.h"
#include "platform/Audio.h"
#include "platform/Device.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

class RecordingAudio : public Audio {
public:
    Stopper play(const QUrl& sound, double volume) override
    {
        // A sound's path is looked up among the compiled-in resources: "/a/tile.mp3" is checked as
        // ":/a/tile.mp3" and recorded as "tile". A missing one fails the test but is still
        // recorded.
        EXPECT_TRUE(QFile::exists(':' + sound.path())) << qPrintable(sound.path());
        const QString name = QFileInfo(sound.path()).baseName();
        played.append(name);
        lastVolume = volume;
        return [this, name] { stopped.append(name); };
    }

    QStringList played;
    QStringList stopped;
    double lastVolume = 0;
};

class RecordingDevice : public Device {
public:
    QString manufacturer() const override { return "Maker"; }
    QString osName() const override { return "System"; }
    QString appVersion() const override { return "1.2.3"; }
    QSize layoutSize() const override { return size; }
    void keepAwake() override { isKeptAwake = true; }
    void openPage(const QString& url) override { pages.append(url); }

    QSize size{540, 960};
    bool isKeptAwake = false;
    QStringList pages;
};

class RecordingAdverts : public Adverts {
public:
    bool isSupported() const override { return supported; }
    void initialise(const QString&) override { record("initialise"); }
    void requestAdvertisingID() override { record("identifier"); }

    void requestTrackingAuthorisation(std::function<void(bool)> answer) override
    {
        // When `isBroken` is set this throws, and `answer` is never called.
        record("tracking");
        answer(allowsTracking);
    }

    std::shared_ptr<Interstitial> loadInterstitial(const Request& request) override
    {
        record(request.personalised ? "load personalised" : "load");
        return std::make_shared<Advert>(*this);
    }

    bool supported = true;
    bool allowsTracking = true;
    /// Every call throws, once it is recorded.
    bool isBroken = false;
    QStringList calls;

private:
    struct Advert : Interstitial {
        explicit Advert(RecordingAdverts& service)
            : service(service)
        {
        }

        // Goes through `record` as well, so an advert that loaded can still fail to show if
        // `isBroken` is set in between.
        void show() override { service.record("show"); }

        RecordingAdverts& service;
    };

    void record(const QString& call)
    {
        calls.append(call);
        if (isBroken)
            throw std::runtime_error("no advert");
    }
};
