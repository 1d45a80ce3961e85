#pragma once
// The receive decoder.

// Handles at most one message from the front of RecvBuffer.
void ProcessReceiveBuffer();
