<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="ko">
<context>
    <name>ADBError</name>
    <message>
        <source>adb를 사용할 수 없습니다: </source>
        <translation>无法使用 adb：</translation>
    </message>
    <message>
        <source>adb 실행에 실패했습니다: </source>
        <translation>无法启动 adb：</translation>
    </message>
    <message>
        <source>adb 오류(코드 %1): </source>
        <translation>adb 错误（代码 %1）：</translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>BundledTool</name>
    <message>
        <source>번들 리소스를 찾을 수 없습니다: </source>
        <translation>找不到随附的资源：</translation>
    </message>
    <message>
        <source>. 앱이 손상되었을 수 있으니 재설치하세요.</source>
        <translation>。应用可能已损坏，请重新安装。</translation>
    </message>
</context>
<context>
    <name>CommandLineActions</name>
    <message>
        <source>휴대폰 배터리 확인</source>
        <translation>手机电量</translation>
    </message>
</context>
<context>
    <name>ErrorStateView</name>
    <message>
        <source>다시 시도</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>어제</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>오늘</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>화면 미러링</source>
        <translation>屏幕镜像</translation>
    </message>
    <message>
        <source>웹캠 · 마이크</source>
        <translation>摄像头 · 麦克风</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>전화·연락처</source>
        <translation>通话·联系人</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>미디어</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>튜토리얼</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>소통</source>
        <translation>沟通</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>콘텐츠</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>위급재난문자</source>
        <translation>总统级警报</translation>
    </message>
    <message>
        <source>긴급재난문자</source>
        <translation>紧急警报</translation>
    </message>
    <message>
        <source>안전안내문자</source>
        <translation>安全提示</translation>
    </message>
    <message>
        <source>실종경보</source>
        <translation>失踪警报</translation>
    </message>
    <message>
        <source>훈련재난문자</source>
        <translation>演习警报</translation>
    </message>
    <message>
        <source>재난문자</source>
        <translation>灾害警报</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>기기 새로고침</source>
        <translation>刷新设备</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>폰으로 클립보드 보내기</source>
        <translation>将剪贴板发送到手机</translation>
    </message>
    <message>
        <source>Quorvanta 종료</source>
        <translation>退出 Quorvanta</translation>
    </message>
</context>
<context>
    <name>MirrorWindow</name>
    <message>
        <source>화면 미러링</source>
        <translation>屏幕镜像</translation>
    </message>
</context>
<context>
    <name>PermissionNeededView</name>
    <message>
        <source>휴대폰에서 권한 열기</source>
        <translation>在手机上打开权限</translation>
    </message>
    <message>
        <source>휴대폰에서 권한을 허용하면 자동으로 동기화돼요.</source>
        <translation>在手机上允许后，将自动开始同步。</translation>
    </message>
</context>
<context>
    <name>PhoneBatteryIntent</name>
    <message>
        <source>휴대폰이 연결되어 있지 않아요.</source>
        <translation>手机未连接。</translation>
    </message>
    <message>
        <source>휴대폰 배터리는 %1%예요.</source>
        <translation>手机电量为%1%。</translation>
    </message>
</context>
<context>
    <name>ReplyWindow</name>
    <message>
        <source>답장</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>输入消息</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>ScrcpyError</name>
    <message>
        <source>scrcpy 서버 실행 실패: </source>
        <translation>无法启动 scrcpy 服务器：</translation>
    </message>
    <message>
        <source>지원하지 않는 코덱입니다 (0x%1).</source>
        <translation>不支持的编解码器 (0x%1)。</translation>
    </message>
    <message>
        <source>시간 초과: </source>
        <translation>超时：</translation>
    </message>
    <message>
        <source>기기와의 연결이 종료되었습니다.</source>
        <translation>与设备的连接已断开。</translation>
    </message>
    <message>
        <source>기기가 잘못된 데이터를 보냈습니다: </source>
        <translation>设备发送了无效数据：</translation>
    </message>
</context>
<context>
    <name>SectionPlaceholder</name>
    <message>
        <source>준비 중</source>
        <translation>即将推出</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Quorvanta</source>
        <translation>Quorvanta</translation>
    </message>
</context>
<context>
    <name>StatusChip</name>
    <message>
        <source>연결 상태: %1</source>
        <translation>连接状态：%1</translation>
    </message>
    <message>
        <source>휴대폰 찾는 중…</source>
        <translation>正在查找手机…</translation>
    </message>
    <message>
        <source>연결 오류</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>연결된 기기 없음</source>
        <translation>未连接设备</translation>
    </message>
    <message>
        <source>%1 연결됨</source>
        <translation>已连接 %1</translation>
    </message>
    <message>
        <source>휴대폰 %1대 연결됨</source>
        <translation>已连接 %1 部手机</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>답장</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>输入消息</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>인증번호 %1</source>
        <translation>验证码 %1</translation>
    </message>
    <message>
        <source>클립보드에 복사됐어요 · Ctrl+V로 붙여넣기</source>
        <translation>已复制到剪贴板 · 按 Ctrl+V 粘贴</translation>
    </message>
    <message>
        <source>전화 수신</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>이미지를 클립보드에 복사했어요</source>
        <translation>已将图片复制到剪贴板</translation>
    </message>
    <message>
        <source>Ctrl+V로 붙여넣기</source>
        <translation>按 Ctrl+V 粘贴</translation>
    </message>
    <message>
        <source>새 사진 도착</source>
        <translation>新照片</translation>
    </message>
    <message>
        <source>휴대폰에서 사진 %1장을 가져왔어요</source>
        <translation>已从手机导入 %1 张照片</translation>
    </message>
    <message>
        <source>테스트 알림</source>
        <translation>测试通知</translation>
    </message>
    <message>
        <source>이 알림이 보이면 휴대폰 알림도 Mac에 표시돼요.</source>
        <translation>如果能看到此通知，手机通知也会显示在这台电脑上。</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>준비 중</source>
        <translation>即将推出</translation>
    </message>
</context>
<context>
    <name>VirtualMic</name>
    <message>
        <source>가상 마이크를 만들지 못했어요.</source>
        <translation>无法创建虚拟麦克风。</translation>
    </message>
</context>
<context>
    <name>BridgeGate</name>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>还没有连接的设备</translation>
    </message>
    <message>
        <source>이 기능을 쓰려면 휴대폰 연결이 필요해요. ‘기기’ 탭에서 무선으로 연결해 주세요.</source>
        <translation>使用此功能需要连接手机。请在“设备”标签页中进行无线连接。</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하고 있어요…</source>
        <translation>正在连接配套应用…</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하기</source>
        <translation>连接配套应用</translation>
    </message>
    <message>
        <source>휴대폰의 Quorvanta 컴패니언 앱에 표시된 연결 코드를 입력해 주세요.</source>
        <translation>请输入手机上 Quorvanta 配套应用显示的连接码。</translation>
    </message>
    <message>
        <source>설치하고 여는 중…</source>
        <translation>正在安装并打开…</translation>
    </message>
    <message>
        <source>휴대폰에 컴패니언 앱 설치하고 열기</source>
        <translation>在手机上安装并打开配套应用</translation>
    </message>
    <message>
        <source>연결 코드 입력</source>
        <translation>输入连接码</translation>
    </message>
    <message>
        <source>연결 코드</source>
        <translation>连接码</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>BridgeManager</name>
    <message>
        <source>연결 코드가 만료된 것 같아요. 휴대폰의 컴패니언 앱에 표시된 연결 코드를 다시 입력해 주세요.</source>
        <translation>连接码似乎已过期。请重新输入手机配套应用中显示的连接码。</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다: </source>
        <translation>连接已断开：</translation>
    </message>
    <message>
        <source>요청을 보내지 못했어요.</source>
        <translation>无法发送请求。</translation>
    </message>
</context>
<context>
    <name>BridgeError</name>
    <message>
        <source>브리지에 연결되어 있지 않습니다.</source>
        <translation>未连接到桥接。</translation>
    </message>
    <message>
        <source>응답 시간이 초과되었습니다.</source>
        <translation>响应超时。</translation>
    </message>
</context>
<context>
    <name>BridgeSocket</name>
    <message>
        <source>컴패니언 앱에 연결하지 못했어요 (%1)</source>
        <translation>无法连接配套应用（%1）</translation>
    </message>
    <message>
        <source>연결 오류 (%1)</source>
        <translation>连接错误（%1）</translation>
    </message>
    <message>
        <source>휴대폰이 연결을 닫았어요 (코드 %1)</source>
        <translation>手机关闭了连接（代码 %1）</translation>
    </message>
</context>
</TS>
