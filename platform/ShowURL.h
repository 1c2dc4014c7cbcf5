#pragma once
// Opening links in the user's programs (browser, mail program) through a
// replaceable service; tests install one that records the addresses.
#include "Types.h"

#include <memory>

class LinkService {
public:
    virtual ~LinkService() = default;
    virtual void Open(const String& url) = 0;
};

// Opens the address. Only web and mail addresses (http, https, mailto) are
// handed on; anything else is ignored, so no text can start a program or open a
// local file through a link.
void ShowURL(const String& url);

// Replaces the service; returns the previous one. A nil service restores the system's.
std::shared_ptr<LinkService> SetLinkService(std::shared_ptr<LinkService> service);
