#pragma once
// TestEnv with a FakeSocket as the switcher socket.

#include "link/Sending.h"
#include "support/FakeSocket.h"
#include "support/TestEnv.h"

class SocketEnv : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        SetSwitcherSocket(&socket);
    }
    void TearDown() override
    {
        SetSwitcherSocket(nullptr);
        TestEnv::TearDown();
    }
    FakeSocket socket;
};
