/*
 * Both sign-ins report themselves as unsupported. Starting one does nothing and announces no
 * result, so a caller should not wait for one.
 */
#pragma once

#include "platform/SocialSignIn.h"

// The desktop has neither service.

class NoGoogleSignIn : public GoogleSignIn {
public:
    bool isSupported() const override { return false; }
    bool isConfigured() const override { return false; }
    void configure(const Options&) override {}
    void signIn() override {}
};

class NoAppleSignIn : public AppleSignIn {
public:
    bool isSupported() const override { return false; }
    void signIn(const QList<Scope>&) override {}
};
